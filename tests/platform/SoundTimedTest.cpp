// Every channel of the device at once: a loop given a time leaves nothing of that time to the next effect that its
// channel plays, and a stop of all the effects stops each channel.
#include <SDL_mixer.h>

#include <functional>

#include "tests/support/Basics.h"
#include "tests/support/SoundCard.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const fs::path kLoop = fs::path(PELMORA_ASSETS) / "beep sound.mp3";
const fs::path kLong = fs::path(PELMORA_ASSETS) / "Mop sweep.mp3";  // 0.5 s
// The longest that a stopped effect may take to fade out.
constexpr auto kLongestFade = 10ms;

// The device on a card of each format, with a loop on every channel of its mixer.
class EveryChannel : public testing::TestWithParam<Card>, public DeviceOnACard {
 protected:
  EveryChannel() : DeviceOnACard(GetParam()) {}

  // Plays the loop on every channel, between two mixes, each numbered from 1 and `then` given its number; says at
  // which sample frame of all that is heard they start.
  std::size_t loopOnEveryChannel(const std::function<void(engine::SoundId)>& then) {
    return betweenMixes([&] {
      for (engine::SoundId id = 1; id <= static_cast<engine::SoundId>(mixerChannels); ++id) {
        device->playEffect(id, kLoop, true);
        then(id);
      }
      EXPECT_EQ(Mix_Playing(-1), mixerChannels) << "a channel plays no loop";
    });
  }

  const int mixerChannels = Mix_AllocateChannels(-1);
};

// Each loop ends after a tenth of a second; the next effect, which one of their channels plays, is heard whole, where a
// channel that kept the time would cut it a tenth of a second in.
TEST_P(EveryChannel, AnEffectAfterATimedLoopOnItsChannelIsHeardWhole) {
  loopOnEveryChannel([&](engine::SoundId id) { device->endEffectAfter(id, 0.1f); });
  untilEffectsEnd();
  const std::size_t next = betweenMixes([&] { device->playEffect(1000, kLong, false); });
  const auto heard = untilEffectsEnd();
  const auto whole = placed(kLong, 0, heard.size() / channels - next, false);
  EXPECT_TRUE(std::ranges::equal(std::span(heard).subspan(next * channels), whole));
}

// From a stop of all the effects, every channel falls silent within a fade, and none plays on.
TEST_P(EveryChannel, AStopOfAllEffectsStopsEveryChannel) {
  const std::size_t start = loopOnEveryChannel([](engine::SoundId) {});
  untilHeard(start + framesOf(100ms));
  const std::size_t stopped = betweenMixes([&] { device->stopAllEffects(); });
  const auto heard = untilEffectsEnd();
  ASSERT_GT(silentFrom(heard, channels), stopped) << "the loops were not heard";
  EXPECT_LE(silentFrom(heard, channels), stopped + framesOf(kLongestFade));
}

// Each rate and each count of channels once.
INSTANTIATE_TEST_SUITE_P(SoundTimed, EveryChannel,
                         testing::Values(std::tuple(11025, 1), std::tuple(22050, 2), std::tuple(44100, 6),
                                         std::tuple(48000, 8)),
                         cardName);

}  // namespace
