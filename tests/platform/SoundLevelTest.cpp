// Where the game changes the level of its effects, as the sound switch is turned off or on and as the window is
// minimised and restored, every effect moves there sample by sample over a few ms, on a card of any format. A stop that
// comes before any of an effect is heard, or just before a pause, leaves nothing of it to hear. What no change touches
// is the device's own samples.
#include <SDL_mixer.h>

#include <algorithm>
#include <functional>

#include "platform/desktop/Mp3Decoder.h"
#include "tests/support/Basics.h"
#include "tests/support/Samples.h"
#include "tests/support/SoundCard.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Samples = std::vector<std::int16_t>;
using Span = std::span<const std::int16_t>;

// Steady tones of 2 s, which start at their peak and loop with no gap: a loud one, as loud as an effect that a cut
// would click with, a quiet one beside it, and a low one that a card of 100 Hz can play.
fs::path tone(const std::string& name, int hertz, int gain) {
  const std::string wave = name + ".wav";
  return makeFixture(name, "sox -n -r 44100 -c 1 -b 16 '" + wave + "' synth 2 sine " + std::to_string(hertz) +
                               " 0 25 gain " + std::to_string(gain) + " && lame --quiet '" + wave + "' '" + name + "'");
}
const fs::path& loudTone() {
  static const fs::path file = tone("loud.mp3", 1000, -6);
  return file;
}
const fs::path& quietTone() {
  static const fs::path file = tone("quiet.mp3", 440, -20);
  return file;
}
const fs::path& lowTone() {
  static const fs::path file = tone("low.mp3", 20, -6);
  return file;
}
const fs::path kOnce = fs::path(PELMORA_ASSETS) / "Mop sweep.mp3";  // 0.5 s
const fs::path kMusic = fs::path(PELMORA_ASSETS) / "level screen.mp3";

// How long a level takes to move, at the shortest and the longest, and the loudest sample that it may leave or reach
// silence with: the 50th of a full wave.
constexpr auto kShortestRamp = 5ms, kLongestRamp = 10ms;
constexpr int kQuietStep = 32767 / 50;

// Adds a sound to `mix` from its frame `at` on, from the sound's own frame `from` (of any pass, where it loops).
void add(Samples& mix, const Samples& sound, std::size_t at, std::size_t from, std::size_t channels, bool loops) {
  if (loops && !sound.empty()) from %= sound.size() / channels;
  for (std::size_t to = at * channels, read = from * channels; to < mix.size() && read < sound.size(); ++to) {
    mix[to] = static_cast<std::int16_t>(mix[to] + sound[read]);
    if (++read == sound.size() && loops) read = 0;
  }
}

// Sample by sample, the one less the other.
Samples less(Span one, Span other) {
  Samples difference(one.size());
  for (std::size_t at = 0; at < one.size(); ++at) difference[at] = static_cast<std::int16_t>(one[at] - other[at]);
  return difference;
}

enum class Way { down, up };

// The samples heard against those wanted, a sample frame at a time.
struct Against {
  Span heard, wanted;
  std::size_t channels;

  std::size_t frames() const { return heard.size() / channels; }
  Span frame(Span samples, std::size_t at) const { return samples.subspan(at * channels, channels); }
  // Whether the frame is heard as wanted, or silent.
  bool atRest(std::size_t at, bool loud) const {
    return loud ? std::ranges::equal(frame(heard, at), frame(wanted, at))
                : std::ranges::all_of(frame(heard, at), [](std::int16_t sample) { return sample == 0; });
  }
  int loudest(std::size_t at) const {
    int loudest = 0;
    for (const std::int16_t sample : frame(heard, at)) loudest = std::max(loudest, std::abs(sample));
    return loudest;
  }
  // The first sample frame from `from` to `to` not heard as the wanted one under a gain that moves one way only, given
  // `effects` mixed in it, each scaled and truncated toward 0 on its own; or `to`.
  std::size_t firstTurn(std::size_t from, std::size_t to, Way way, int effects) const {
    double bound = way == Way::down ? 1 : 0;
    for (std::size_t at = from * channels; at < to * channels; ++at) {
      const int sample = heard[at], want = wanted[at];
      if (std::abs(sample) > std::abs(want) + effects - 1 || (sample * want < 0 && std::abs(sample) >= effects)) {
        return at / channels;
      }
      if (std::abs(want) < 1000) continue;
      const double gain = static_cast<double>(sample) / want, slack = static_cast<double>(effects) / std::abs(want);
      if (way == Way::down ? gain > bound + slack : gain < bound - slack) return at / channels;
      bound = way == Way::down ? std::min(bound, gain) : std::max(bound, gain);
    }
    return to;
  }
};

// From frame `changed`, the wanted samples under a gain that moves one way only, down from full or up from silence,
// and rests within 5 to 10 ms at the other end, to the end: silence, or the wanted samples themselves. Before it they
// are at the level that it had. Next to silence no sample is louder than a 50th of a full wave: nothing falls from a
// loud sample, or starts with one.
void expectRamp(const Against& samples, std::size_t changed, Way way, int rate, int effects = 1) {
  const bool loudBefore = way == Way::down;
  std::size_t before = 0, rests = samples.frames();
  while (before < changed && samples.atRest(before, loudBefore)) ++before;
  while (rests > changed && samples.atRest(rests - 1, !loudBefore)) --rests;
  EXPECT_EQ(before, changed) << "a sample frame before the change is not at the level that it had";
  const std::chrono::duration<double> ramp(static_cast<double>(rests - changed) / rate);
  EXPECT_GE(ramp, kShortestRamp);
  EXPECT_LE(ramp, kLongestRamp);
  std::size_t edge = loudBefore ? std::max<std::size_t>(rests, 1) - 1 : changed;
  while (!loudBefore && edge < rests && samples.atRest(edge, false)) ++edge;
  if (edge < samples.frames()) {
    EXPECT_LE(samples.loudest(edge), kQuietStep) << (loudBefore ? "falls from" : "starts on") << " a loud sample";
  }
  const std::size_t turn = samples.firstTurn(changed, rests, way, effects);
  EXPECT_EQ(turn, rests) << "the gain turns at sample frame " << turn - changed << " of the ramp";
}

// The device on a card of one format, with what the effects' level tests hear.
class EffectsOnACard : public OnASoundCard {
 protected:
  using OnASoundCard::OnASoundCard;

  // The samples from `from` to `to`, in sample frames.
  Span frames(const Samples& samples, std::size_t from, std::size_t to) const {
    return Span(samples).subspan(from * channels, (to - from) * channels);
  }
  Against against(const Samples& heard, const Samples& wanted, std::size_t from, std::size_t to) const {
    return {frames(heard, from, to), frames(wanted, from, to), channels};
  }
  Samples heardSamples() {
    const std::scoped_lock lock(heard.lock);
    return heard.samples;
  }
  // All that is heard up to the frame `end`, where every effect and the music are stopped.
  Samples heardUntil(std::size_t end) {
    betweenMixes([&] {
      device->stopAllEffects();
      device->stopMusic();
    });
    auto samples = heardSamples();
    samples.resize(end * channels);
    return samples;
  }
  // All that is heard once a few mixes more have been, which are plenty for a stopped effect to fade out and end.
  Samples heardOnceEnded() {
    untilMixed(4);
    EXPECT_EQ(Mix_Playing(-1), 0) << "an effect still plays";
    return heardSamples();
  }
  // From `start` to `end` of what is heard, the samples wanted before `off` fall silent there, and then rise from `on`
  // to those wanted after it, with at most `effects` mixed.
  struct OffAndOn {
    std::size_t start, off, on, end;
  };
  void expectOffAndOn(const Samples& heard, const Samples& before, const Samples& after, OffAndOn at,
                      int effects) const {
    const std::size_t quiet = at.on - framesOf(20ms);
    {
      SCOPED_TRACE("off");
      expectRamp(against(heard, before, at.start, quiet), at.off - at.start, Way::down, format.rate, effects);
    }
    SCOPED_TRACE("on");
    expectRamp(against(heard, after, quiet, at.end), at.on - quiet, Way::up, format.rate, effects);
  }
  // A sound as the device decodes it, whole; the test fails at once if it decodes to nothing.
  Samples decoded(const fs::path& file) const {
    auto samples = asSamples(desktop::decodeWhole(readFile(file).value(), format, std::size_t{1} << 30).samples);
    EXPECT_THAT(samples, Not(IsEmpty())) << file << " decodes to nothing";
    return samples;
  }
};

// The switch turned off fades every effect that plays out, and an effect started then is silent; turned on again, it
// fades them all in, where they are, and an effect started then plays whole from its first sample, as does one started
// before the switch is first turned.
TEST_P(EffectsOnACard, TheSoundSwitchRampsEveryEffectOffAndOnAgain) {
  const std::size_t start = betweenMixes([&] {
    device->playEffect(1, loudTone(), true);
    device->playEffect(2, quietTone(), true);
  });
  untilHeard(start + framesOf(100ms));
  const std::size_t off = betweenMixes([&] { device->setEffectsVolume(0); });
  untilHeard(off + framesOf(100ms));
  const std::size_t startedOff = betweenMixes([&] { device->playEffect(3, kOnce, false); });
  untilHeard(startedOff + framesOf(100ms));
  const std::size_t on = betweenMixes([&] { device->setEffectsVolume(1); });
  untilHeard(startedOff + framesOf(600ms));
  const std::size_t startedOn = betweenMixes([&] { device->playEffect(4, kOnce, false); });
  const std::size_t end = startedOn + framesOf(600ms);
  untilHeard(end);
  const Samples heard = heardUntil(end);

  Samples wanted(heard.size());
  add(wanted, decoded(loudTone()), start, 0, channels, true);
  add(wanted, decoded(quietTone()), start, 0, channels, true);
  add(wanted, decoded(kOnce), startedOff, 0, channels, false);
  add(wanted, decoded(kOnce), startedOn, 0, channels, false);
  expectOffAndOn(heard, wanted, wanted, {start, off, on, end}, 3);
}

// A pause fades the effects out, and the resume fades them in again, from the end of the mix in which they fell
// silent; a pause that is undone before the mixer mixes again changes nothing. The music plays on as it was.
TEST_P(EffectsOnACard, APauseFadesTheEffectsOutAndTheResumeInAgain) {
  const struct {
    const char* what;
    std::chrono::milliseconds paused;
  } pauses[] = {{"paused for a while", 100ms}, {"paused and resumed between two mixes", 0ms}};
  for (const auto& [what, paused] : pauses) {
    SCOPED_TRACE(what);
    const std::size_t start = betweenMixes([&] {
      device->playMusic(kMusic);
      device->playEffect(1, loudTone(), true);
      device->playEffect(2, quietTone(), true);
    });
    untilHeard(start + framesOf(100ms));
    const auto pauseFor = [&] {
      device->setEffectsPaused(true);
      if (paused == 0ms) device->setEffectsPaused(false);
    };
    const std::size_t pause = betweenMixes(pauseFor);
    untilHeard(pause + framesOf(paused));
    const std::size_t resume = paused == 0ms ? pause : betweenMixes([&] { device->setEffectsPaused(false); });
    const std::size_t end = resume + framesOf(100ms);
    untilHeard(end);
    const Samples heard = less(heardUntil(end), music(kMusic, start, end));
    heardOnceEnded();

    Samples wanted(heard.size()), resumed(heard.size());
    for (const auto& tone : {decoded(loudTone()), decoded(quietTone())}) {
      add(wanted, tone, start, 0, channels, true);
      add(resumed, tone, resume, pause - start + mixFrames(), channels, true);
    }
    if (paused == 0ms) {
      EXPECT_TRUE(std::ranges::equal(frames(heard, start, end), frames(wanted, start, end)));
      continue;
    }
    expectOffAndOn(heard, wanted, resumed, {start, pause, resume, end}, 2);
  }
}

// A sound that starts loud, stopped before the mixer has read any of it, by its number or with all effects: nothing of
// it is heard.
TEST_P(EffectsOnACard, AnEffectStoppedBeforeItIsReadIsNeverHeard) {
  const struct {
    const char* what;
    std::function<void(engine::SoundDevice&)> stop;
  } stops[] = {
      {"stopped by its number", [](auto& sound) { sound.stopEffect(1); }},
      {"all effects stopped", [](auto& sound) { sound.stopAllEffects(); }},
  };
  for (const auto& [what, stop] : stops) {
    SCOPED_TRACE(what);
    const std::size_t start = betweenMixes([&] {
      device->playEffect(1, loudTone(), true);
      stop(*device);
    });
    const Samples heard = heardOnceEnded();
    EXPECT_THAT(frames(heard, start, heard.size() / channels), testing::Each(0));
  }
}

// A stop and a pause that come together, in either order or a mix apart: the effect fades out from the first of them,
// and nothing of it is heard once the effects resume.
TEST_P(EffectsOnACard, NothingOfAStoppedEffectIsHeardAfterAResume) {
  const auto stop = [](auto& sound) { sound.stopEffect(1); };
  const auto pause = [](auto& sound) { sound.setEffectsPaused(true); };
  const struct {
    const char* what;
    std::function<void(engine::SoundDevice&)> first, then;
    int mixesBetween;
  } cases[] = {
      {"stopped, then paused before the next mix", stop, pause, 0},
      {"paused, then stopped before the next mix", pause, stop, 0},
      {"stopped, then paused a mix later", stop, pause, 1},
  };
  for (const auto& [what, first, then, mixesBetween] : cases) {
    SCOPED_TRACE(what);
    const std::size_t start = betweenMixes([&] { device->playEffect(1, loudTone(), true); });
    untilHeard(start + framesOf(100ms));
    const std::size_t stopped = betweenMixes([&] {
      first(*device);
      if (mixesBetween == 0) then(*device);
    });
    if (mixesBetween) {
      untilMixed(mixesBetween);
      betweenMixes([&] { then(*device); });
    }
    untilHeard(stopped + framesOf(100ms));
    const std::size_t resume = betweenMixes([&] { device->setEffectsPaused(false); });
    const Samples heard = heardOnceEnded();
    const std::size_t end = heard.size() / channels;
    ASSERT_GT(end, resume + framesOf(20ms));
    Samples wanted(heard.size());
    add(wanted, decoded(loudTone()), start, 0, channels, true);
    expectRamp(against(heard, wanted, start, end), stopped - start, Way::down, format.rate);
  }
}

INSTANTIATE_TEST_SUITE_P(SoundLevel, EffectsOnACard, everyCard(), cardName);

// A card too slow for a fade of 8 ms to take a sample frame, of a few frames a mix so that it mixes often.
class OnASlowCard : public EffectsOnACard {
 protected:
  OnASlowCard() : EffectsOnACard(16) {}
};

// There a level moves in one sample frame: the switch, off and on, and a stop take effect with the next.
TEST_P(OnASlowCard, TheLevelMovesInOneFrame) {
  const std::size_t start = betweenMixes([&] { device->playEffect(1, lowTone(), true); });
  untilMixed(2);
  const std::size_t off = betweenMixes([&] { device->setEffectsVolume(0); });
  untilMixed(2);
  const std::size_t on = betweenMixes([&] { device->setEffectsVolume(1); });
  untilMixed(2);
  const std::size_t stopped = betweenMixes([&] { device->stopEffect(1); });
  const Samples heard = heardOnceEnded();
  Samples wanted(heard.size());
  add(wanted, decoded(lowTone()), start, 0, channels, true);
  ASSERT_THAT(frames(wanted, start, off), Contains(Not(0)));
  EXPECT_TRUE(std::ranges::equal(frames(heard, start, off), frames(wanted, start, off)));
  EXPECT_THAT(frames(heard, off, on), testing::Each(0));
  EXPECT_TRUE(std::ranges::equal(frames(heard, on, stopped), frames(wanted, on, stopped)));
  EXPECT_THAT(frames(heard, stopped, heard.size() / channels), testing::Each(0));
}

INSTANTIATE_TEST_SUITE_P(SoundLevel, OnASlowCard, testing::Values(std::tuple(100, 2)), cardName);

}  // namespace
