/*
 * Finds the bounds of points, and builds, applies and inverts the affine maps of the engine.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <array>

namespace engine {

Rect boundsOf(std::span<const Point> points) {
  if (points.empty()) return {};
  const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
  const auto [bottom, top] = std::ranges::minmax(points, {}, &Point::y);
  return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

Transform Transform::of(Point position, float degrees, Point scale) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position};
  const float cosine = std::cos(radians(degrees));
  const float sine = std::sin(radians(degrees));
  return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position};
}

Rect Transform::operator()(const Rect& box) const {
  const Transform& map = *this;
  // A turned box is no longer upright, so all four corners are mapped and the upright box around
  // them is returned.
  return boundsOf(std::array{map(Point{box.x, box.y}), map(Point{box.right(), box.y}), map(Point{box.x, box.top()}),
                             map(Point{box.right(), box.top()})});
}

Point Transform::undo(Point p) const {
  constexpr float kNowhere = -1e9f;
  const float area = determinant();
  if (area == 0) return {kNowhere, kNowhere};
  const Point q = p - shift;
  // Inverts the 2x2 part by its determinant. With a = 2, d = 4, b = c = 0 and no shift, (6, 8)
  // gives (24 / 8, 16 / 8) = (3, 2).
  return {(d * q.x - c * q.y) / area, (a * q.y - b * q.x) / area};
}

}  // namespace engine
