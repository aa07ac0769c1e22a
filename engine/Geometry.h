// Points, boxes, colours and transforms. Lengths are design units, with y up.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace engine {

struct Point {
  float x = 0;
  float y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Point&) const = default;
};

inline float distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
constexpr Point lerp(Point a, Point b, float t) { return {std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t)}; }
constexpr float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

struct Size {
  float width = 0;
  float height = 0;

  constexpr Point centre() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

// The design space, which is stretched over the window.
constexpr Size kWindow{1024, 768};
constexpr Point kWindowCentre = kWindow.centre();

// A box by its lower-left corner. Its edges belong to it.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  constexpr bool intersects(const Rect& other) const {
    return right() >= other.x && other.right() >= x && top() >= other.y && other.top() >= y;
  }
};

Rect boundsOf(std::span<const Point> points);

struct Colour {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;

  constexpr bool operator==(const Colour&) const = default;
};

constexpr Colour kBlack{0, 0, 0};

// Maps (x, y) to (a x + c y, b x + d y) + shift.
struct Transform {
  float a = 1, b = 0, c = 0, d = 1;
  Point shift{};

  // Scales, then turns anticlockwise, then moves.
  static Transform of(Point position, float degrees, Point scale);

  constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + shift.x, b * p.x + d * p.y + shift.y}; }
  Rect operator()(const Rect& box) const;
  // The transform that applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d, b * inner.c + d * inner.d,
            (*this)(inner.shift)};
  }
  constexpr float determinant() const { return a * d - b * c; }
  // The point that maps to `p`; if the transform flattens everything, one that lies in no box.
  Point undo(Point p) const;
};

}  // namespace engine
