#include "platform/desktop/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace desktop {
namespace {

constexpr int kAlpha = 3;

Bitmap blank(int width, int height) { return {width, height, std::vector<Bitmap::Pixel>(width * height)}; }

}  // namespace

Bitmap Bitmap::from(SDL_Surface* surface) {
  SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  Bitmap bitmap = blank(rgba->w, rgba->h);
  std::memcpy(bitmap.pixels.data(), rgba->pixels, bitmap.pixels.size() * sizeof(Pixel));
  SDL_FreeSurface(rgba);
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel[kAlpha] == 255) continue;
    for (int c = 0; c < kAlpha; ++c) pixel[c] = (pixel[c] * pixel[kAlpha] + 127) / 255;
  }
  return bitmap;
}

bool Bitmap::isOpaque() const {
  return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel[kAlpha] == 255; });
}

SDL_Rect Bitmap::usedArea(int grid) const {
  const auto used = [](const Pixel& pixel) { return pixel[kAlpha] != 0; };
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    const std::span row(&pixels[y * width], width);
    const int first = static_cast<int>(std::ranges::find_if(row, used) - row.begin());
    if (first == width) continue;
    left = std::min(left, first);
    right = std::max(right, static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), used)));
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (bottom == 0) return {0, 0, grid, grid};
  const auto down = [=](int edge) { return std::max(0, edge - grid) / grid * grid; };
  const auto up = [=](int edge, int limit) { return (std::min(limit, edge + grid) + grid - 1) / grid * grid; };
  return {down(left), down(top), up(right, width) - down(left), up(bottom, height) - down(top)};
}

Bitmap Bitmap::cut(SDL_Rect area) const {
  Bitmap part = blank(area.w, area.h);
  for (int y = 0; y < std::min(area.h, height - area.y); ++y) {
    std::copy_n(&pixels[(area.y + y) * width + area.x], std::min(area.w, width - area.x), &part.pixels[y * area.w]);
  }
  return part;
}

Bitmap Bitmap::halved() const {
  Bitmap half = blank(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = &pixels[2 * y * width];
    const Pixel* lower = upper + width;
    for (Pixel& pixel : std::span(&half.pixels[y * half.width], half.width)) {
      for (int c = 0; c <= kAlpha; ++c) pixel[c] = (upper[0][c] + upper[1][c] + lower[0][c] + lower[1][c] + 2) / 4;
      upper += 2;
      lower += 2;
    }
  }
  return half;
}

}  // namespace desktop
