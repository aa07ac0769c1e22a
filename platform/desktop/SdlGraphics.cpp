#include "platform/desktop/SdlGraphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "platform/desktop/LeakCheck.h"

namespace desktop {
namespace {

using namespace engine;

constexpr float kTextDensity = 2;  // pixels to a design unit
constexpr Rect kScreen{0, 0, kWindow.width, kWindow.height};

SDL_BlendMode blendMode(Blend blend) {
  constexpr std::array kFactors{SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA};
  const SDL_BlendFactor source = kFactors[static_cast<int>(blend.source)];
  const SDL_BlendFactor destination = kFactors[static_cast<int>(blend.destination)];
  return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                    SDL_BLENDOPERATION_ADD);
}

Rect overlap(const Rect& a, const Rect& b) {
  const float x = std::max(a.x, b.x);
  const float y = std::max(a.y, b.y);
  return {x, y, std::min(a.right(), b.right()) - x, std::min(a.top(), b.top()) - y};
}

Point fractionOf(const Rect& box, Point p) { return {(p.x - box.x) / box.width, (p.y - box.y) / box.height}; }

// SDL's file streams drop a failed write unseen, so the picture is gathered in memory and written by the engine.
std::string pngOf(SDL_Surface* image) {
  std::string png;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &png;
  stream.size = [](SDL_RWops*) -> Sint64 { return -1; };
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream.read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream.write = [](SDL_RWops* self, const void* bytes, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
    return count;
  };
  stream.close = [](SDL_RWops*) { return 0; };
  if (IMG_SavePNG_RW(image, &stream, 0) != 0) png.clear();
  return png;
}

SDL_Color premultiplied(Colour colour, std::uint8_t opacity) {
  const auto times = [=](std::uint8_t value) { return static_cast<std::uint8_t>(value * opacity / 255); };
  return {times(colour.red), times(colour.green), times(colour.blue), opacity};
}

// A length in whole pixels from 0 to `most`, 0 if it is not a number.
int pixelsWithin(float length, float most) { return length > 0 ? static_cast<int>(std::min(length, most)) : 0; }

// The most letters that one text lays out: many times any that the game shows, and few enough that a text of marks
// that all fall on one letter, which take no room, is still laid out in a moment.
constexpr int kMostLetters = 256;

// The beginning of a UTF-8 text that, laid out in lines `wrap` pixels wide (or at each newline only, if 0), keeps to
// what a text may lay out and to a picture's limits: no side beyond the longest and no more bytes than the budget.
// Wrapped, a carriage return breaks a line as a newline does. Wrapped word by word, any two lines together hold more
// than the wrap width, so a line that is W wide unwrapped never takes more than 2 W / wrap + 1.
std::string_view fittingText(TTF_Font* font, std::string_view text, int wrap) {
  constexpr int kSide = static_cast<int>(Graphics::kLargestSide);
  text = text.substr(0, bytesOf(text, kMostLetters));
  const auto tallest =
      std::min<std::size_t>(kSide, Graphics::kPictureBudget / sizeof(Bitmap::Pixel) / (wrap ? wrap : kSide));
  // One line to spare, for an empty one after the cut.
  int linesLeft = static_cast<int>(tallest) / std::max({1, TTF_FontHeight(font), TTF_FontLineSkip(font)}) - 1;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find_first_of(wrap ? "\n\r" : "\n", start), text.size());
    const std::string line(text.substr(start, end - start));
    const int room = wrap ? (linesLeft - 1) * wrap / 2 : linesLeft > 0 ? kSide : 0;  // its widest, unwrapped
    int extent = 0, letters = 0;
    if (room > 0) TTF_MeasureUTF8(font, line.c_str(), room, &extent, &letters);
    const std::size_t fits = bytesOf(line, letters);
    if (room <= 0 || fits < line.size()) return text.substr(0, start + fits);
    if (end == text.size()) return text;
    linesLeft -= wrap ? 2 * extent / wrap + 1 : 1;
    start = end + 1;
  }
}

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

SdlGraphics::SdlGraphics(Size windowSize, WindowMode mode) : windowSize_(windowSize), mode_(mode) {
  TTF_Init();
#ifdef __GLIBC__
  // Pictures come and go in all sizes. Left on the heap, the gaps between them grow as large as they are.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  // A software GL driver frees its work space after each frame, and would have to ask the system for it again.
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

SdlGraphics::~SdlGraphics() {
  for (const auto& entry : resident_) {
    if (const auto texture = entry.lock()) texture->unload();
  }
  for (const auto& [key, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlGraphics::open() {
  const bool offscreen = mode_ == WindowMode::Offscreen;
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Without this folder the Wayland library cannot work, and says so in a line of its own.
  if (SDL_GetPlatform() == std::string_view("Linux") && !SDL_getenv("XDG_RUNTIME_DIR")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
  }
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
  // Left to choose, SDL falls back on a driver that shows nothing.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    throw std::runtime_error("no display to open a window on");
  }
  const LibraryWatch driver;
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL |
                       (mode_ == WindowMode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow("Pelmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(windowSize_.width), static_cast<int>(windowSize_.height), flags);
  if (!window_) fail("cannot open a window");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE | (offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_, blendMode({})) != 0) fail("no usable renderer");
  driver.keepNewOnesLoaded();
}

SDL_Renderer* SdlGraphics::renderer() {
  if (!renderer_) open();
  return renderer_;
}

SDL_Window* SdlGraphics::window() {
  renderer();
  return window_;
}

std::shared_ptr<Texture> SdlGraphics::picture(const std::filesystem::path& png, Size size) {
  return std::make_shared<SdlTexture>(size, [png] {
    const std::shared_ptr<SDL_Surface> image(IMG_Load(png.c_str()), SDL_FreeSurface);
    if (!image) assets().reportMissing(png.filename().string(), IMG_GetError());
    return image;
  });
}

std::shared_ptr<Texture> SdlGraphics::text(const std::filesystem::path& fontFile, float fontSize,
                                           const std::string& text, float wrapWidth) {
  const int pixels = pixelsWithin(fontSize * kTextDensity, kLargestSide);
  TTF_Font*& font = fonts_[{fontFile, pixels}];
  if (!font && (font = TTF_OpenFont(fontFile.c_str(), pixels))) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (!font) return nullptr;
  const int wrap = pixelsWithin(wrapWidth * kTextDensity, kLargestSide);
  const std::string fitting(fittingText(font, text, wrap));
  if (fitting.size() < text.size()) {
    log("text", "\"" + text.substr(0, bytesOf(text, 24)) + "...\" is cut to its first " +
                    std::to_string(fitting.size()) + " of " + std::to_string(text.size()) +
                    " bytes, to keep within what a text may lay out and a picture's side and budget");
  }
  // Only the size is kept. The text is laid out again each time it reaches the graphics card, so that one that is not
  // drawn, such as a pop-up's that is put away, holds no pixels, and one that is drawn counts in the picture budget.
  const auto render = [font, fitting, wrap] {
    return std::shared_ptr<SDL_Surface>(
        TTF_RenderUTF8_Blended_Wrapped(font, fitting.c_str(), {255, 255, 255, 255}, static_cast<Uint32>(wrap)),
        SDL_FreeSurface);
  };
  const auto image = render();
  return std::make_shared<SdlTexture>(image ? Size{image->w / kTextDensity, image->h / kTextDensity} : Size{}, render);
}

std::shared_ptr<Texture> SdlGraphics::surface(Size size) {
  const auto texture = std::make_shared<SdlTexture>(size);
  loaded(texture);
  return texture;
}

SdlTexture& SdlGraphics::loaded(const std::shared_ptr<Texture>& texture) {
  auto& own = static_cast<SdlTexture&>(*texture);
  own.lastDrawn = frame_;
  if (!own.isLoaded()) {
    own.load(renderer(), scratch_);
    resident_.push_back(std::static_pointer_cast<SdlTexture>(texture));
    evict();
  }
  return own;
}

// Beyond the budget, the pictures that have gone longest undrawn leave the graphics card, so that once a picture is
// loaded the card keeps no more than the budget but for what this frame draws. The floor just fits.
void SdlGraphics::evict() {
  std::erase_if(resident_, [](const auto& entry) { return entry.expired() || !entry.lock()->isLoaded(); });
  std::size_t total = 0;
  for (const auto& entry : resident_) total += entry.lock()->bytes();
  std::ranges::sort(resident_, {}, [](const auto& entry) { return entry.lock()->lastDrawn; });
  for (const auto& entry : resident_) {
    const auto texture = entry.lock();
    if (total <= kPictureBudget || texture->lastDrawn == frame_) break;
    if (!texture->canReload()) continue;
    total -= texture->bytes();
    texture->unload();
  }
}

Size SdlGraphics::targetSize() {
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer(), &viewport);
  return {static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
}

bool SdlGraphics::hidesAllBehind(const Quad& quad) {
  const Rect box = quad.place(kWholeTexture);
  return quad.opacity == 255 && quad.blend == Blend{} && quad.place.b == 0 && quad.place.c == 0 &&
         box.contains({0, 0}) && box.contains({kScreen.right(), kScreen.top()}) && loaded(quad.texture).isOpaque();
}

std::vector<Patch> SdlGraphics::patchesOf(std::span<const Quad> quads) {
  const auto cover = std::find_if(quads.rbegin(), quads.rend(), [this](const Quad& q) { return hidesAllBehind(q); });
  if (cover != quads.rend()) quads = quads.last(cover - quads.rbegin() + 1);
  const Size pixels = targetSize();
  const Transform toPixels{pixels.width / kWindow.width, 0, 0, -pixels.height / kWindow.height, {0, pixels.height}};
  std::vector<Patch> patches;
  for (const Quad& quad : quads) {
    if (!quad.place(kWholeTexture).intersects(kScreen)) continue;
    if (const auto patch = patchOf(quad, toPixels * quad.place)) patches.push_back(*patch);
  }
  return patches;
}

std::optional<Patch> SdlGraphics::patchOf(const Quad& quad, const Transform& place) {
  Patch patch{nullptr, blendMode(quad.blend)};
  Rect held = kWholeTexture;
  if (quad.blend.source != BlendFactor::Zero) {  // else its pixels play no part, only its rectangle
    const SdlTexture& texture = loaded(quad.texture);
    held = texture.held();
    patch.texture = texture.level(std::abs(place.determinant()) / (quad.part.width * quad.part.height));
    if (texture.isOpaque() && quad.opacity == 255 && quad.blend == Blend{}) patch.blend = SDL_BLENDMODE_NONE;
  }
  const Rect shown = overlap(quad.part, held);
  if (!(shown.width > 0 && shown.height > 0)) return std::nullopt;
  const auto vertex = [&](Point corner) {
    const Point at = place(fractionOf(quad.part, corner));
    const Point uv = fractionOf(held, corner);
    return SDL_Vertex{{at.x, at.y},
                      premultiplied(quad.colour, quad.opacity),
                      {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(1 - uv.y, 0.0f, 1.0f)}};
  };
  patch.corners = {vertex({shown.x, shown.y}), vertex({shown.right(), shown.y}), vertex({shown.right(), shown.top()}),
                   vertex({shown.x, shown.top()})};
  return patch;
}

void Patch::draw(SDL_Renderer* renderer) const {
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
  SDL_RenderGeometry(renderer, texture, corners.data(), corners.size(), kTriangles.data(), kTriangles.size());
}

void SdlGraphics::drawScreen(std::span<const Quad> quads) {
  ++frame_;
  for (const Quad& quad : quads) static_cast<SdlTexture&>(*quad.texture).lastDrawn = frame_;
  SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const Patch& patch : patchesOf(quads)) patch.draw(renderer_);
}

void SdlGraphics::drawInto(Texture& surface, std::span<const Quad> quads) {
  SDL_SetRenderTarget(renderer(), static_cast<SdlTexture&>(surface).fullSize());
  for (const Patch& patch : patchesOf(quads)) patch.draw(renderer_);
  SDL_SetRenderTarget(renderer_, nullptr);
}

std::string SdlGraphics::pngOfTarget() {
  const Size size = targetSize();
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height),
                                                      24, SDL_PIXELFORMAT_RGB24);
  std::string png;
  if (image && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, image->pixels, image->pitch) == 0) {
    png = pngOf(image);
  }
  SDL_FreeSurface(image);
  return png;
}

bool SdlGraphics::saveScreen(const std::filesystem::path& file) {
  const std::string png = pngOfTarget();
  if (png.empty()) return false;
  std::ofstream stream(file, std::ios::binary);
  stream.write(png.data(), static_cast<std::streamsize>(png.size()));
  stream.close();
  return !stream.fail();
}

std::string SdlGraphics::png(Texture& surface) {
  SDL_SetRenderTarget(renderer(), static_cast<SdlTexture&>(surface).fullSize());
  std::string png = pngOfTarget();
  SDL_SetRenderTarget(renderer_, nullptr);
  return png;
}

}  // namespace desktop
