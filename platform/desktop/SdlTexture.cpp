/*
 * Uploads a picture's pixels to the renderer and picks the size to draw it at. Loading fills a
 * list of levels, largest first, each half as wide and high as the last, and choosing one needs
 * that list filled. Unloading empties it but keeps what was measured of the picture.
 */
#include "platform/desktop/SdlTexture.h"

namespace desktop {
namespace {

constexpr int kLevels = 3;
static_assert(Bitmap::kGrid == 1 << (kLevels - 1));
// Anything wider is part of a room, and is never drawn small for long.
constexpr int kWidestWithLevels = 1024;
// Smooth scaling holds up until about this many texture pixels fall on one of the screen's.
constexpr float kMostPixelsToOne = 3.6f;

}  // namespace

void SdlTexture::addLevel(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_TextureAccess access) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, bitmap.width, bitmap.height);
  // The stride counts pixels, while SDL wants bytes.
  SDL_UpdateTexture(texture, nullptr, bitmap.origin, bitmap.stride * static_cast<int>(sizeof(Bitmap::Pixel)));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  levels_.push_back(texture);
  bytes_ += bitmap.width * bitmap.height * sizeof(Bitmap::Pixel);
}

void SdlTexture::load(SDL_Renderer* renderer, std::vector<Bitmap::Pixel>& scratch) {
  if (!source_) return addLevel(renderer, Bitmap::clear(size.width, size.height, scratch), SDL_TEXTUREACCESS_TARGET);
  const Bitmap whole = Bitmap::from(source_().get(), scratch);
  opaque_ = whole.isOpaque();
  if (opaque_) return addLevel(renderer, whole, SDL_TEXTUREACCESS_STATIC);

  const auto width = static_cast<float>(whole.width);
  const auto height = static_cast<float>(whole.height);
  const SDL_Rect used = whole.usedArea();
  // Fractions of the whole picture, with y measured up from its bottom: rows 10 to 39 of 100 give
  // 0.6 and height 0.3.
  held_ = {used.x / width, 1 - (used.y + used.h) / height, used.w / width, used.h / height};
  pixelArea_ = width * height;
  Bitmap part = whole.part(used);
  addLevel(renderer, part, SDL_TEXTUREACCESS_STATIC);
  for (int level = 1; level < kLevels && whole.width <= kWidestWithLevels; ++level) {
    part.halve();
    addLevel(renderer, part, SDL_TEXTUREACCESS_STATIC);
  }
}

void SdlTexture::unload() {
  for (SDL_Texture* texture : levels_) SDL_DestroyTexture(texture);
  levels_.clear();
  bytes_ = 0;
}

SDL_Texture* SdlTexture::level(float screenArea) const {
  std::size_t index = 0;
  // Each level has a quarter of the last one's pixels. 160000 over a screen area of 10000 exceeds
  // 36000, as does 40000, so the third is taken.
  for (float area = pixelArea_; index + 1 < levels_.size() && area > screenArea * kMostPixelsToOne; area /= 4) ++index;
  return levels_[index];
}

}  // namespace desktop
