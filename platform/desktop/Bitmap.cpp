/*
 * Copies SDL surfaces into premultiplied pixels in a caller's store, then measures and shrinks
 * them there. Every Bitmap is a view of that store, so using the store for another picture ends
 * the use of earlier views.
 */
#include "platform/desktop/Bitmap.h"

#include <algorithm>

namespace desktop {
namespace {

constexpr int kAlpha = 3;

// Rounds up to a multiple of kGrid: 5 gives 8, and 8 stays 8.
int upToGrid(int length) { return (length + Bitmap::kGrid - 1) / Bitmap::kGrid * Bitmap::kGrid; }

}  // namespace

Bitmap Bitmap::clear(int width, int height, std::vector<Pixel>& store) {
  store.assign(static_cast<std::size_t>(upToGrid(width)) * upToGrid(height), {});
  return {store.data(), width, height, upToGrid(width)};
}

Bitmap Bitmap::from(SDL_Surface* surface, std::vector<Pixel>& store) {
  if (!surface) return clear(1, 1, store);
  const Bitmap bitmap = clear(surface->w, surface->h, store);
  // This surface only borrows the store's memory, so freeing it below leaves the pixels in place.
  // The source surface is not freed here.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.origin, bitmap.width, bitmap.height, 32,
                                                           bitmap.stride * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  // Without this, a source with alpha would be blended onto the clear pixels instead of copied.
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(surface, nullptr, target, nullptr);
  SDL_FreeSurface(target);
  for (Pixel& pixel : store) {
    if (pixel[kAlpha] == 255) continue;
    // Adding 127 rounds to nearest: 101 at alpha 128 becomes 51, not 50.
    for (int c = 0; c < kAlpha; ++c) pixel[c] = (pixel[c] * pixel[kAlpha] + 127) / 255;
  }
  return bitmap;
}

bool Bitmap::isOpaque() const {
  for (int y = 0; y < height; ++y) {
    if (std::ranges::any_of(row(y), [](const Pixel& pixel) { return pixel[kAlpha] != 255; })) return false;
  }
  return true;
}

SDL_Rect Bitmap::usedArea() const {
  const auto used = [](const Pixel& pixel) { return pixel[kAlpha] != 0; };
  int left = width, right = 0, top = height, bottom = 0;
  for (int y = 0; y < height; ++y) {
    const std::span pixels = row(y);
    const int first = static_cast<int>(std::ranges::find_if(pixels, used) - pixels.begin());
    if (first == width) continue;
    left = std::min(left, first);
    right = std::max(right, static_cast<int>(pixels.rend() - std::find_if(pixels.rbegin(), pixels.rend(), used)));
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (bottom == 0) return {0, 0, kGrid, kGrid};
  // Moves an edge out by kGrid, then on to the grid. An edge at 10 goes to 4 on the near side and,
  // if the picture is wide enough, 16 on the far side. The far edge may pass the picture's size,
  // but stays within the padding.
  const auto before = [](int edge) { return std::max(0, edge - kGrid) / kGrid * kGrid; };
  const auto after = [](int edge, int limit) { return upToGrid(std::min(limit, edge + kGrid)); };
  return {before(left), before(top), after(right, width) - before(left), after(bottom, height) - before(top)};
}

void Bitmap::halve() {
  width /= 2;
  height /= 2;
  // Working in place is sound because each pixel is written no later in memory than the four it is
  // made from. The stride stays as it was, and an odd last row or column is dropped.
  for (int y = 0; y < height; ++y) {
    const Pixel* upper = origin + 2 * y * stride;
    const Pixel* lower = upper + stride;
    for (Pixel& pixel : row(y)) {
      for (int c = 0; c <= kAlpha; ++c) pixel[c] = (upper[0][c] + upper[1][c] + lower[0][c] + lower[1][c] + 2) / 4;
      upper += 2;
      lower += 2;
    }
  }
}

}  // namespace desktop
