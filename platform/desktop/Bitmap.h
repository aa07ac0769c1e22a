// A rectangle of pixels in memory that it does not own: red, green, blue and alpha bytes, premultiplied, top row first.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace desktop {

struct Bitmap {
  using Pixel = std::array<std::uint8_t, 4>;
  // Clear pixels follow the last row and column up to a multiple of this, so that a part can be halved evenly.
  static constexpr int kGrid = 4;

  // Fresh memory costs more time than decoding does, so pictures pass through a `store` that is used again and again.
  static Bitmap clear(int width, int height, std::vector<Pixel>& store);
  // Null gives one clear pixel.
  static Bitmap from(SDL_Surface* surface, std::vector<Pixel>& store);

  std::span<Pixel> row(int y) const { return {origin + y * stride, static_cast<std::size_t>(width)}; }
  bool isOpaque() const;
  // Holds every pixel that is not clear, and a margin. Its corners lie on the grid.
  SDL_Rect usedArea() const;
  Bitmap part(SDL_Rect area) const { return {origin + area.y * stride + area.x, area.w, area.h, stride}; }
  // In place.
  void halve();

  Pixel* origin;
  int width, height;
  int stride;  // pixels from one row to the next
};

}  // namespace desktop
