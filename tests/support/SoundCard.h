// The sound device on a card of another format than it asks for, and what its mixer sends to the card: both on SDL's
// dummy driver, which needs no sound hardware.
#pragma once

#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/desktop/Mp3Decoder.h"
#include "platform/desktop/SdlSound.h"

// A sound card of one rate and one count of channels, offered wherever the caller allows a change; none while unset.
extern std::optional<desktop::SampleFormat> card;
// Where set, the sample frames of each mix that the card asks for, in place of the caller's: so that a card of a very
// low rate still has the mixer mix within a fraction of a second.
extern Uint16 cardMixFrames;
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

// The device on a card of the format that the test's parameter gives, its rate and its count of channels, all that its
// mixer sends heard from the start. Its waits end only against a hang, long after the mixer should have done.
class OnASoundCard : public testing::TestWithParam<std::tuple<int, int>> {
 protected:
  using Samples = std::vector<std::int16_t>;

  void SetUp() override;
  void TearDown() override;

  std::size_t framesOf(std::chrono::duration<double> time) const;
  std::size_t heardFrames();
  // The sample frames of each mix.
  std::size_t mixFrames();
  // Does this between two mixes, and says at which sample frame of all that is heard it takes effect.
  std::size_t betweenMixes(const std::function<void()>& does);
  void untilHeard(std::size_t frames);
  void untilMixed(int mixes);
  // Music as the mixer reads it, a piece at a time, from `start` in a mix of `frames` sample frames.
  Samples music(const std::filesystem::path& file, std::size_t start, std::size_t frames) const;

  const desktop::SampleFormat format{std::get<0>(GetParam()), std::get<1>(GetParam())};
  const std::size_t channels = static_cast<std::size_t>(format.channels);
  std::unique_ptr<engine::SoundDevice> device;

 private:
  int mixesBefore_ = 0;  // the mixes counted before this test heard any
};

// The cards that the device is tried on: 1, 2, 6 and 8 channels at 11.025, 22.05, 44.1 and 48 kHz.
inline auto everyCard() {
  return testing::Combine(testing::Values(11025, 22050, 44100, 48000), testing::Values(1, 2, 6, 8));
}
std::string cardName(const testing::TestParamInfo<std::tuple<int, int>>& format);
