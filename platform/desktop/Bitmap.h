// Pixels in memory: red, green, blue and alpha bytes, premultiplied, top row first.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace desktop {

struct Bitmap {
  using Pixel = std::array<std::uint8_t, 4>;

  // Takes the surface and frees it. Null gives an empty bitmap.
  static Bitmap from(SDL_Surface* surface);

  bool isOpaque() const;
  // Holds every pixel that is not clear, and a margin. Its corners lie on multiples of `grid`.
  SDL_Rect usedArea(int grid) const;
  // Clear wherever `area` reaches outside.
  Bitmap cut(SDL_Rect area) const;
  Bitmap halved() const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace desktop
