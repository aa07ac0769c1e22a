// An effect that the game stops fades out sample by sample over a few ms, on a card of any format, and the rest of the
// mix plays on as it was; a loop given a time ends with the last pass that it plays whole.
#include <SDL_mixer.h>

#include <chrono>
#include <functional>

#include "platform/desktop/Mp3Decoder.h"
#include "platform/desktop/SdlSound.h"
#include "tests/support/Basics.h"
#include "tests/support/Samples.h"
#include "tests/support/SoundCard.h"

namespace {

namespace fs = std::filesystem;
using desktop::SampleFormat;
using namespace std::chrono_literals;
using Samples = std::vector<std::int16_t>;

const fs::path kEndsByItself = fs::path(PELMORA_ASSETS) / "Mop sweep.mp3";  // 0.5 s
const fs::path kMusic = fs::path(PELMORA_ASSETS) / "level screen.mp3";

// A steady tone at -6 dB, as loud as an effect that a stop cuts: what a cut would make a click of.
const fs::path& steadyTone() {
  static const fs::path file = makeFixture("tone.mp3", "sox -n -r 44100 -c 1 tone.mp3 synth 2 sine 1000 gain -6");
  return file;
}

// The longest and shortest fade, and the loudest step to silence that it may end with: the 50th of a full wave.
constexpr auto kShortestFade = 5ms, kLongestFade = 10ms;
constexpr int kQuietStep = 32767 / 50;

// The device on a card of each format.
using OnACard = OnASoundCard;

// Sample by sample, the one with the other added, or taken away.
Samples mixed(const Samples& one, const Samples& other, int sign = 1) {
  Samples sum(one.size());
  for (std::size_t at = 0; at < one.size(); ++at) sum[at] = static_cast<std::int16_t>(one[at] + sign * other[at]);
  return sum;
}

// The effect's own samples up to the stop; from there, never louder than they would have been and under a gain that
// falls, to silence within 5 to 10 ms, through a last step no louder than a 50th of a full wave.
void expectFadesOut(const Samples& heard, const Samples& unstopped, std::size_t stopped, std::size_t channels,
                    int rate) {
  const auto frames = [&](std::size_t from, std::size_t to) {
    return std::span(heard).subspan(from * channels, (to - from) * channels);
  };
  const std::size_t silent = silentFrom(heard, channels);
  ASSERT_GT(silent, stopped);
  EXPECT_TRUE(std::ranges::equal(frames(0, stopped), std::span(unstopped).first(stopped * channels)));
  const double fade = static_cast<double>(silent - stopped) / rate;
  EXPECT_GE(fade, std::chrono::duration<double>(kShortestFade).count());
  EXPECT_LE(fade, std::chrono::duration<double>(kLongestFade).count());
  for (const std::int16_t last : frames(silent - 1, silent)) EXPECT_LE(std::abs(last), kQuietStep);
  double gain = 1;
  for (std::size_t at = stopped * channels; at < silent * channels; ++at) {
    const int sample = heard[at], wanted = unstopped[at];
    EXPECT_LE(std::abs(sample), std::abs(wanted)) << "at sample frame " << at / channels;
    if (std::abs(wanted) < 1000) continue;
    const double now = static_cast<double>(sample) / wanted;
    EXPECT_LE(now, gain + 1.0 / std::abs(wanted)) << "at sample frame " << at / channels;
    gain = std::min(gain, now);
  }
}

// A steady tone is stopped, by its number or with all effects, while music and an effect that ends by itself play; the
// tone fades out, and the music and the other effect are the samples that they would have been without it.
TEST_P(OnACard, AStoppedEffectFadesOutAndTheRestOfTheMixPlaysOn) {
  const struct {
    const char* what;
    std::function<void(engine::SoundDevice&)> stop;
    bool othersPlayOn;
  } stops[] = {
      {"stopped by its number", [](auto& sound) { sound.stopEffect(1); }, true},
      {"stopped twice", [](auto& sound) { sound.stopEffect(1), sound.stopEffect(1); }, true},
      {"all effects stopped", [](auto& sound) { sound.stopAllEffects(); }, false},
  };
  for (const auto& [what, stop, othersPlayOn] : stops) {
    SCOPED_TRACE(what);
    const std::size_t start = betweenMixes([&] {
      device->playMusic(kMusic);
      device->playEffect(1, steadyTone(), true);
      if (othersPlayOn) device->playEffect(2, kEndsByItself, false);
    });
    untilHeard(start + framesOf(200ms));
    const std::size_t stopped = betweenMixes([&] { stop(*device); }) - start;
    auto heard = untilEffectsEnd();
    device->stopMusic();  // which falls to silence in the next mix, before the next case begins
    untilMixed(2);
    heard.erase(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(start * channels));
    const std::size_t frames = heard.size() / channels;
    auto rest = music(kMusic, 0, frames);
    if (othersPlayOn) rest = mixed(rest, placed(kEndsByItself, 0, frames, false));
    expectFadesOut(mixed(heard, rest, -1), placed(steadyTone(), 0, frames, true), stopped, channels, format.rate);
  }
}

// The floor's time clock loops its machine for 2.08 s, four of its passes, and then its beep for 0.29 s, short of one.
// Each ends in its own samples with that time, through a fade, and is then silent: no new pass sounds, however late the
// game's stop comes.
TEST_P(OnACard, ALoopGivenATimeEndsThenWithTheLastPassThatItPlaysWhole) {
  const struct {
    const char* file;
    float seconds;
  } clock[] = {{"machine.mp3", 2.08f}, {"beep sound.mp3", 0.29f}};
  for (const auto& [file, seconds] : clock) {
    SCOPED_TRACE(file);
    const fs::path sound = fs::path(PELMORA_ASSETS) / file;
    const std::size_t start = betweenMixes([&] {
      device->playEffect(1, sound, true);
      device->endEffectAfter(1, seconds);
    });
    const std::size_t end = framesOf(std::chrono::duration<float>(seconds));
    untilHeard(start + end);
    untilMixed(2);
    device->stopEffect(1);
    auto heard = untilEffectsEnd();
    heard.erase(heard.begin(), heard.begin() + static_cast<std::ptrdiff_t>(start * channels));
    const auto looped = placed(sound, 0, heard.size() / channels, true);
    const std::size_t faded = end - framesOf(kLongestFade);
    EXPECT_TRUE(
        std::ranges::equal(std::span(heard).first(faded * channels), std::span(looped).first(faded * channels)));
    const std::size_t silent = silentFrom(heard, channels);
    EXPECT_LE(silent, end);
    for (const std::int16_t last : std::span(heard).subspan((silent - 1) * channels, channels)) {
      EXPECT_LE(std::abs(last), kQuietStep);
    }
  }
}

// An effect stopped while the effects are paused is not heard once they resume, nor one stopped again after its fade;
// the next effect plays whole.
TEST_P(OnACard, AStoppedEffectIsHeardNoMoreAndTheNextPlaysWhole) {
  // Pauses the effects, stops as `stop` does, and resumes them; says when they had faded out for the pause.
  const auto whilePaused = [&](std::function<void(engine::SoundDevice&)> stop) {
    return [&, stop](engine::SoundDevice& sound) {
      const std::size_t paused = betweenMixes([&] { sound.setEffectsPaused(true); });
      untilMixed(2);
      stop(sound);
      untilMixed(2);
      sound.setEffectsPaused(false);
      return paused + framesOf(kLongestFade);
    };
  };
  const struct {
    const char* what;
    std::function<std::size_t(engine::SoundDevice&)> stop;  // says from which sample frame all is to be silent
  } stops[] = {
      {"stopped while paused", whilePaused([](auto& sound) { sound.stopEffect(1); })},
      {"all stopped while paused", whilePaused([](auto& sound) { sound.stopAllEffects(); })},
      {"stopped again after its fade",
       [&](auto& sound) {
         sound.stopEffect(1);
         untilEffectsEnd();
         sound.stopEffect(1);
         return heardFrames();
       }},
  };
  for (const auto& [what, stop] : stops) {
    SCOPED_TRACE(what);
    betweenMixes([&] { device->playEffect(1, steadyTone(), true); });
    untilHeard(heardFrames() + framesOf(100ms));
    const std::size_t silent = stop(*device);
    untilMixed(2);
    const std::size_t next = betweenMixes([&] { device->playEffect(2, kEndsByItself, false); });
    const auto heard = untilEffectsEnd();
    EXPECT_THAT(std::span(heard).subspan(silent * channels, (next - silent) * channels), testing::Each(0));
    const auto whole = placed(kEndsByItself, 0, heard.size() / channels - next, false);
    EXPECT_TRUE(std::ranges::equal(std::span(heard).subspan(next * channels), whole));
  }
}

INSTANTIATE_TEST_SUITE_P(SoundStop, OnACard, everyCard(), cardName);

}  // namespace
