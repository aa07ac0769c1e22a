// The sound device on a card of another format than it asks for, and what its mixer sends to the card: both on SDL's
// dummy driver, which needs no sound hardware.
#pragma once

#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Platform.h"
#include "platform/desktop/Mp3Decoder.h"

// A sound card of one rate and one count of channels, offered wherever the caller allows a change; none while unset.
extern std::optional<desktop::SampleFormat> card;
// The device that SDL opened last, which the mixer's lock is taken on.
extern SDL_AudioDeviceID openedDevice;

// What the mixer has sent to the device, and how many times.
struct Heard {
  std::mutex lock;
  std::vector<std::int16_t> samples;
  std::atomic<int> mixes = 0;
};
extern Heard heard;

// The mixer's last step, given to Mix_SetPostMix: keeps what it sends in `heard`.
void hear(void*, Uint8* stream, int bytes);

// A card's rate and count of channels, as a parameter of tests.
using Card = std::tuple<int, int>;

// The device on a card of one format, all that its mixer sends heard from the start. Its waits are for the mixer's
// work, in mixes or in sound heard, never for the clock, so that a busy machine makes a test slower and fails none;
// they end only against a hang, long after the mixer should have done.
class DeviceOnACard {
 public:
  using Samples = std::vector<std::int16_t>;

  // Throws where the card gives no device, since then the mixer would never mix. Where `mixFrames` is set, the card
  // asks for mixes of so many sample frames in place of the mixer's: so that a card of a very low rate still has the
  // mixer mix within a fraction of a second.
  explicit DeviceOnACard(desktop::SampleFormat card, Uint16 mixFrames = 0);
  explicit DeviceOnACard(const Card& card, Uint16 mixFrames = 0)
      : DeviceOnACard(desktop::SampleFormat{std::get<0>(card), std::get<1>(card)}, mixFrames) {}
  DeviceOnACard(const DeviceOnACard&) = delete;
  DeviceOnACard& operator=(const DeviceOnACard&) = delete;
  ~DeviceOnACard();

  std::size_t framesOf(std::chrono::duration<double> time) const;
  std::size_t heardFrames();
  // The sample frames of each mix.
  std::size_t mixFrames();
  // Does this between two mixes, and says at which sample frame of all that is heard it takes effect.
  std::size_t betweenMixes(const std::function<void()>& does);
  void untilHeard(std::size_t frames);
  void untilMixed(int mixes);
  // Waits until no channel plays, or fails once `longest` more is heard; then until the mix that ended the last has
  // reached the card. Gives all that is heard.
  Samples untilEffectsEnd(std::chrono::duration<double> longest = std::chrono::seconds(2));
  // A sound as the device decodes it, from `start` in a mix of `frames` sample frames, and looped if it is to be.
  Samples placed(const std::filesystem::path& file, std::size_t start, std::size_t frames, bool loops) const;
  // Music as the mixer reads it, a piece at a time, from `start` in a mix of `frames` sample frames.
  Samples music(const std::filesystem::path& file, std::size_t start, std::size_t frames) const;

  const desktop::SampleFormat format;
  const std::size_t channels;
  std::unique_ptr<engine::SoundDevice> device;

 private:
  int mixesBefore_ = 0;  // the mixes counted before this device was heard
};

// The device on a card of the format that the test's parameter gives.
class OnASoundCard : public testing::TestWithParam<Card>, public DeviceOnACard {
 protected:
  explicit OnASoundCard(Uint16 mixFrames = 0) : DeviceOnACard(GetParam(), mixFrames) {}
};

// The cards that the device is tried on: 1, 2, 6 and 8 channels at 11.025, 22.05, 44.1 and 48 kHz.
inline auto everyCard() {
  return testing::Combine(testing::Values(11025, 22050, 44100, 48000), testing::Values(1, 2, 6, 8));
}
// The name that a card gives the tests on it.
std::string cardName(const testing::TestParamInfo<Card>& card);

// The frame after the last that sounds in any channel.
std::size_t silentFrom(const DeviceOnACard::Samples& samples, std::size_t channels);
