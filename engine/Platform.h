// The narrow interfaces that a platform fills: drawing, sound and the host application.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/Files.h"
#include "engine/Geometry.h"
#include "engine/Settings.h"

namespace engine {

// Pixels that a Graphics made and only it can read.
struct Texture {
  explicit Texture(Size designSize) : size(designSize) {}
  virtual ~Texture() = default;
  const Size size;
};

enum class BlendFactor { Zero, One, OneMinusSourceAlpha, OneMinusDestinationAlpha };

// Colours are premultiplied by their alpha, so the default lays the source over the destination.
struct Blend {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSourceAlpha;
  constexpr bool operator==(const Blend&) const = default;
};

constexpr Rect kWholeTexture{0, 0, 1, 1};

// A part of a texture (in fractions of it, y up) laid on the unit square that `place` maps into the design space.
struct Quad {
  std::shared_ptr<Texture> texture;
  Transform place;
  Rect part = kWholeTexture;
  Colour colour{};
  std::uint8_t opacity = 255;
  Blend blend{};
};

class Graphics {
 public:
  // A picture beyond these is refused before anything is allocated for it: a side in pixels, and the bytes of decoded
  // pictures that a platform keeps at once.
  static constexpr float kLargestSide = 4096;
  static constexpr std::size_t kPictureBudget = 36 << 20;

  virtual ~Graphics() = default;
  virtual std::shared_ptr<Texture> picture(const std::filesystem::path& png, Size size) = 0;
  // White text, wrapped if `wrapWidth` is above 0. Null if the font cannot be read.
  virtual std::shared_ptr<Texture> text(const std::filesystem::path& font, float fontSize, const std::string& text,
                                        float wrapWidth) = 0;
  // A clear texture that can be drawn into.
  virtual std::shared_ptr<Texture> surface(Size size) = 0;
  virtual void drawInto(Texture& surface, std::span<const Quad> quads) = 0;
  // Upright and without alpha; empty if it cannot be had.
  virtual std::string png(Texture& surface) = 0;
};

using SoundId = std::uint32_t;

// As it stands, the device of a machine without sound. A platform gives it the judge of files that its real device
// plays by, so that a run without sound refuses the same files as one with it.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Whether these bytes of a file are a sound that the device can play.
  virtual bool decodes(std::string_view bytes) = 0;
  // The two that play return false if the file cannot be decoded.
  virtual bool playEffect(SoundId, const std::filesystem::path&, bool /*loop*/) { return true; }
  virtual bool playMusic(const std::filesystem::path&) { return true; }
  // Ends an effect once it has played so long, counted in its own samples, unless it is stopped first.
  virtual void endEffectAfter(SoundId, float /*seconds*/) {}
  virtual void stopEffect(SoundId) {}
  virtual void stopAllEffects() {}
  virtual void stopMusic() {}
  virtual void setEffectsPaused(bool) {}
  virtual void setMusicPaused(bool) {}
  virtual void setEffectsVolume(float) {}
  virtual void setMusicVolume(float) {}
};

struct HostMethod {
  std::string classPath;
  std::string name;
  std::string signature;
};

// The application that the game runs inside. A call returns false, having done nothing, if the host lacks the method.
class Host {
 public:
  virtual ~Host() = default;
  virtual bool callStatic(const HostMethod& method, const std::optional<std::string>& argument) = 0;
  // Calls `method` on the object that the static `getter` returns.
  virtual bool callInstance(const HostMethod& getter, const HostMethod& method) = 0;
  // The device's language, as two letters.
  virtual std::string language() = 0;
  virtual void showMessage(const std::string& title, const std::string& text) = 0;
};

// All that comes from outside. The same platform and the same touches give the same game.
struct Platform {
  Graphics& graphics;
  SoundDevice& sound;
  Host& host;
  std::filesystem::path assetFolder;
  DataFolder dataFolder;           // held by this run alone
  Settings::TypeOfKey storedType;  // that of each key of the game's settings
  Size screenPixels;
  std::uint32_t seed;
  std::function<std::tm()> localTime;
};

}  // namespace engine
