// Drawing through SDL. The window opens when something is first drawn, so a run that never draws needs no display.
#pragma once

#include <SDL_ttf.h>

#include <map>

#include "platform/desktop/SdlTexture.h"

namespace desktop {

enum class WindowMode { Windowed, Fullscreen, Offscreen };

// A quad as SDL takes it.
struct Patch {
  SDL_Texture* texture;
  SDL_BlendMode blend;
  std::array<SDL_Vertex, 4> corners{};

  void draw(SDL_Renderer* renderer) const;
};

// Whatever draws throws std::runtime_error if there is no display or no usable renderer.
class SdlGraphics : public engine::Graphics {
 public:
  SdlGraphics(engine::Size windowSize, WindowMode mode);
  ~SdlGraphics() override;

  SDL_Window* window();
  SDL_Renderer* renderer();
  // Draws a frame, which present() then shows or saveScreen() saves.
  void drawScreen(std::span<const engine::Quad> quads);
  void present() { SDL_RenderPresent(renderer()); }
  // A screenshot, which may go anywhere, so it is written straight into its file rather than whole as the game's own.
  bool saveScreen(const std::filesystem::path& file);
  // Leaves out what is off the screen, clear, or behind a picture that covers it all.
  std::vector<Patch> patchesOf(std::span<const engine::Quad> quads);

  std::shared_ptr<engine::Texture> picture(const std::filesystem::path& png, engine::Size size) override;
  std::shared_ptr<engine::Texture> text(const std::filesystem::path& font, float fontSize, const std::string& text,
                                        float wrapWidth) override;
  std::shared_ptr<engine::Texture> surface(engine::Size size) override;
  void drawInto(engine::Texture& surface, std::span<const engine::Quad> quads) override;
  std::string png(engine::Texture& surface) override;

 private:
  void open();
  SdlTexture& loaded(const std::shared_ptr<engine::Texture>& texture);
  engine::Size targetSize();
  // What the renderer's target holds, as a PNG file without alpha; empty if it cannot be read back.
  std::string pngOfTarget();
  bool hidesAllBehind(const engine::Quad& quad);
  std::optional<Patch> patchOf(const engine::Quad& quad, const engine::Transform& place);
  void evict();

  engine::Size windowSize_;
  WindowMode mode_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::map<std::pair<std::filesystem::path, int>, TTF_Font*> fonts_;
  std::vector<std::weak_ptr<SdlTexture>> resident_;
  std::vector<Bitmap::Pixel> scratch_;
  std::uint64_t frame_ = 0;
};

}  // namespace desktop
