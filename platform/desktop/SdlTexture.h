// A texture that reaches the graphics card only when it is first drawn, and can leave it again.
#pragma once

#include "engine/Platform.h"
#include "platform/desktop/Bitmap.h"

namespace desktop {

class SdlTexture : public engine::Texture {
 public:
  using Source = std::function<std::shared_ptr<SDL_Surface>()>;

  // Without a source it is a surface to draw into.
  explicit SdlTexture(engine::Size designSize, Source source = {}) : Texture(designSize), source_(std::move(source)) {}
  ~SdlTexture() override { unload(); }

  void load(SDL_Renderer* renderer, std::vector<Bitmap::Pixel>& scratch);
  void unload();
  bool isLoaded() const { return !levels_.empty(); }
  bool canReload() const { return static_cast<bool>(source_); }

  // The rest hold once it is loaded.
  // The copy that suits a whole texture drawn over this many screen pixels.
  SDL_Texture* level(float screenArea) const;
  SDL_Texture* fullSize() const { return levels_.front(); }
  // The part that the levels hold, in fractions of the whole; the rest is clear.
  const engine::Rect& held() const { return held_; }
  bool isOpaque() const { return opaque_; }
  std::size_t bytes() const { return bytes_; }

  std::uint64_t lastDrawn = 0;  // a frame number

 private:
  void addLevel(SDL_Renderer* renderer, const Bitmap& bitmap, SDL_TextureAccess access);

  Source source_;
  std::vector<SDL_Texture*> levels_;  // each half the size of the one before, for small figures without shimmer
  engine::Rect held_ = engine::kWholeTexture;
  float pixelArea_ = 0;
  std::size_t bytes_ = 0;
  bool opaque_ = false;
};

}  // namespace desktop
