#include "platform/desktop/SdlTexture.h"

namespace desktop {
namespace {

constexpr int kLevels = 3;
constexpr int kGrid = 1 << (kLevels - 1);
// Smooth scaling holds up until about this many texture pixels fall on one of the screen's.
constexpr float kMostPixelsToOne = 3.6f;

Bitmap clearBitmap(engine::Size size) {
  return Bitmap{}.cut({0, 0, static_cast<int>(size.width), static_cast<int>(size.height)});
}

}  // namespace

void SdlTexture::addLevel(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_TextureAccess access) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, bitmap.width, bitmap.height);
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Bitmap::Pixel)));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  levels_.push_back(texture);
  bytes_ += bitmap.pixels.size() * sizeof(Bitmap::Pixel);
}

void SdlTexture::load(SDL_Renderer* renderer) {
  if (!source_) return addLevel(renderer, clearBitmap(size), SDL_TEXTUREACCESS_TARGET);
  Bitmap bitmap = source_();
  if (bitmap.pixels.empty()) bitmap = clearBitmap({1, 1});
  opaque_ = bitmap.isOpaque();
  if (opaque_) return addLevel(renderer, bitmap, SDL_TEXTUREACCESS_STATIC);

  const auto width = static_cast<float>(bitmap.width);
  const auto height = static_cast<float>(bitmap.height);
  const SDL_Rect used = bitmap.usedArea(kGrid);
  held_ = {used.x / width, 1 - (used.y + used.h) / height, used.w / width, used.h / height};
  pixelArea_ = width * height;
  for (int level = 0; level < kLevels; ++level) {
    bitmap = level == 0 ? bitmap.cut(used) : bitmap.halved();
    addLevel(renderer, bitmap, SDL_TEXTUREACCESS_STATIC);
  }
}

void SdlTexture::unload() {
  for (SDL_Texture* texture : levels_) SDL_DestroyTexture(texture);
  levels_.clear();
  bytes_ = 0;
}

SDL_Texture* SdlTexture::level(float screenArea) const {
  std::size_t index = 0;
  for (float area = pixelArea_; index + 1 < levels_.size() && area > screenArea * kMostPixelsToOne; area /= 4) ++index;
  return levels_[index];
}

}  // namespace desktop
