// Where the game changes the music or its level, the level moves there sample by sample over a few ms, on a card of any
// format: a tune replaced or stopped falls to silence while the new one plays its own samples from its first, and the
// music switch and a pause fall to silence and rise from it. What no change touches is the music's own samples.
#include <map>
#include <optional>
#include <ranges>

#include "tests/support/Basics.h"
#include "tests/support/SoundCard.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Samples = std::vector<std::int16_t>;

// Steady tones at -8 dB, so that two of them mix without clipping: where a step would sound as a click. Each starts at
// its peak, with the encoder's tag that tells where, so that its first sample is loud as well.
const fs::path& tone(int hertz) {
  static std::map<int, fs::path> made;
  if (!made.contains(hertz)) {
    const std::string name = "tune of " + std::to_string(hertz) + " Hz.mp3";
    made[hertz] = makeFixture(name, "sox -D -n -r 44100 -c 1 -b 16 tune.wav synth 2 sine " + std::to_string(hertz) +
                                        " 0 25 gain -8 && lame --quiet tune.wav '" + name + "'");
  }
  return made[hertz];
}

// The shortest and longest swing of a level, the loudest sample that may leave or reach silence, a 50th of a full
// wave, and the smallest sample whose level shows well enough to be followed.
constexpr auto kShortestSwing = 5ms, kLongestSwing = 10ms;
constexpr int kQuietStep = 32767 / 50;
constexpr int kMeasured = 1000;

enum class Way { kFalls, kRises };

// Sample by sample, the one with the other taken away.
Samples less(std::span<const std::int16_t> one, std::span<const std::int16_t> other) {
  Samples difference(one.size());
  for (std::size_t at = 0; at < one.size(); ++at) difference[at] = static_cast<std::int16_t>(one[at] - other[at]);
  return difference;
}

class Music : public OnASoundCard {
 protected:
  // Sample frames [from, to) of these samples.
  std::span<const std::int16_t> frames(std::span<const std::int16_t> samples, std::size_t from, std::size_t to) const {
    return samples.subspan(from * channels, (to - from) * channels);
  }
  // All that is heard, from the sample frame `from`.
  Samples heardFrom(std::size_t from) {
    const std::scoped_lock lock(heard.lock);
    return {heard.samples.begin() + static_cast<std::ptrdiff_t>(from * channels), heard.samples.end()};
  }

  // `heard` against `whole`, what it would be at its full level, sample frame by sample frame. Up to `from` it is
  // `whole` where it falls, or silent where it rises; from there its level moves to the other end over 5 to 10 ms, one
  // way only and each frame by no more than a 5 ms swing's step, so that it leaves or reaches silence through a quiet
  // sample; then it stays there to the end.
  void expectRamps(std::span<const std::int16_t> heard, std::span<const std::int16_t> whole, std::size_t from,
                   Way way) const {
    const bool falls = way == Way::kFalls;
    const std::size_t length = heard.size() / channels;
    const auto loudest = [&](std::span<const std::int16_t> samples, std::size_t at) {
      return std::ranges::max(frames(samples, at, at + 1), {}, [](int sample) { return std::abs(sample); });
    };
    // Whether the frame is at the full level, or else at silence.
    const auto at = [&](std::size_t frame, bool full) {
      return full ? std::ranges::equal(frames(heard, frame, frame + 1), frames(whole, frame, frame + 1))
                  : loudest(heard, frame) == 0;
    };
    for (std::size_t frame = 0; frame < from; ++frame) ASSERT_TRUE(at(frame, falls)) << "before, at frame " << frame;
    std::size_t to = length;  // the first frame from which it stays at its new level
    while (to > from && at(to - 1, !falls)) --to;
    ASSERT_LT(to, length) << "it never reaches its new level";
    std::size_t edge = falls ? to - 1 : from;  // the frame that silence is left or reached through
    while (!falls && edge < to && at(edge, false)) ++edge;
    SCOPED_TRACE(std::string(falls ? "falls to silence from " : "rises from silence to ") +
                 std::to_string(std::abs(loudest(heard, edge))));
    const double swing = static_cast<double>(to - from) / format.rate;
    EXPECT_GE(swing, std::chrono::duration<double>(kShortestSwing).count());
    EXPECT_LE(swing, std::chrono::duration<double>(kLongestSwing).count());
    EXPECT_LE(std::abs(loudest(heard, edge)), kQuietStep);
    // The level at a frame is measured from its loudest sample, truncated toward silence by at most a sample: it lies
    // in [level, level + error).
    const double step = 1.0 / static_cast<double>(framesOf(kShortestSwing));
    struct Measure {
      std::size_t frame;
      double level, error;
    } last{from - 1, falls ? 1.0 : 0.0, 0};
    const auto expectFollows = [&](Measure now) {
      const double moved = falls ? last.level - (now.level + now.error) : now.level - (last.level + last.error);
      EXPECT_LE(moved, step * static_cast<double>(now.frame - last.frame)) << "a step at frame " << now.frame;
      EXPECT_GE(moved, -(now.error + last.error)) << "a turn at frame " << now.frame;
      last = now;
    };
    for (std::size_t frame = from; frame < to; ++frame) {
      for (std::size_t sample = frame * channels; sample < (frame + 1) * channels; ++sample) {
        EXPECT_LE(std::abs(heard[sample]), std::abs(whole[sample])) << "louder at frame " << frame;
      }
      const int full = loudest(whole, frame);
      if (std::abs(full) >= kMeasured) {
        const std::size_t channel = static_cast<std::size_t>(std::ranges::find(frames(whole, frame, frame + 1), full) -
                                                             frames(whole, frame, frame + 1).begin());
        expectFollows({frame, static_cast<double>(heard[frame * channels + channel]) / full, 1.0 / std::abs(full)});
      }
    }
    expectFollows({to, falls ? 0.0 : 1.0, 0});
  }
};

// The game changes the tune at Play, at Escape and for each day's floor, in the home screen stopping it first, and
// stops it. The old tune falls to silence, and the new one is its own samples from its first, at once.
TEST_P(Music, AChangedOrStoppedTuneFallsToSilenceAsTheNewOnePlaysFromItsFirstSample) {
  const fs::path &home = tone(1000), &floor = tone(440);
  const struct {
    const char* what;
    std::function<void(engine::SoundDevice&)> change;
    std::optional<fs::path> next;
  } changes[] = {
      {"another tune", [&](auto& sound) { sound.playMusic(floor); }, floor},
      {"stopped, then another", [&](auto& sound) { sound.stopMusic(), sound.playMusic(floor); }, floor},
      {"the same tune again", [&](auto& sound) { sound.playMusic(home); }, home},
      {"stopped", [](auto& sound) { sound.stopMusic(); }, std::nullopt},
  };
  for (const auto& [what, change, next] : changes) {
    SCOPED_TRACE(what);
    const std::size_t start = betweenMixes([&] { device->playMusic(home); });
    untilHeard(start + framesOf(100ms));
    const std::size_t changed = betweenMixes([&] { change(*device); }) - start;
    untilHeard(start + changed + framesOf(50ms));
    const Samples heard = heardFrom(start);
    const std::size_t length = heard.size() / channels;
    const Samples played = next ? music(*next, changed, length) : Samples(heard.size());
    expectRamps(less(heard, played), music(home, 0, length), changed, Way::kFalls);
    device->stopMusic();
    untilMixed(2);
  }
  // The device closes while a tune falls: it lets go of both.
  device->playMusic(home);
  device->playMusic(floor);
}

// The home screen's music switch turned off falls to silence, and turned on rises from it: to the tune, which has gone
// on meanwhile, or to one that the game played meanwhile, as at Play, which was silent from its first sample.
TEST_P(Music, TheMusicSwitchFallsToSilenceAndRisesFromIt) {
  const fs::path &home = tone(1000), &floor = tone(440);
  for (const std::optional<fs::path>& meanwhile : {std::optional<fs::path>(), std::optional(floor)}) {
    SCOPED_TRACE(meanwhile ? "another tune played meanwhile" : "the same tune");
    const std::size_t start = betweenMixes([&] { device->playMusic(home); });
    untilHeard(start + framesOf(100ms));
    const std::size_t off = betweenMixes([&] { device->setMusicVolume(0); }) - start;
    untilHeard(start + off + framesOf(50ms));
    const auto playMeanwhile = [&] {
      if (meanwhile) device->playMusic(*meanwhile);
    };
    const std::size_t played = betweenMixes(playMeanwhile) - start;
    untilHeard(start + played + framesOf(100ms));
    const std::size_t on = betweenMixes([&] { device->setMusicVolume(1); }) - start;
    untilHeard(start + on + framesOf(50ms));
    const Samples heard = heardFrom(start);
    const std::size_t length = heard.size() / channels, quiet = on - framesOf(20ms);
    const Samples first = music(home, 0, length), last = meanwhile ? music(*meanwhile, played, length) : first;
    expectRamps(frames(heard, 0, on), frames(first, 0, on), off, Way::kFalls);
    expectRamps(frames(heard, quiet, length), frames(last, quiet, length), on - quiet, Way::kRises);
    device->stopMusic();
    untilMixed(2);
  }
}

// Paused as the window is minimised, the music falls to silence; resumed, it rises from there and goes on from where
// the mixer left it, within the mix in which it fell.
TEST_P(Music, APauseFallsToSilenceAndAResumeRisesFromWhereItWas) {
  const fs::path& home = tone(1000);
  const std::size_t start = betweenMixes([&] { device->playMusic(home); });
  untilHeard(start + framesOf(100ms));
  const std::size_t paused = betweenMixes([&] { device->setMusicPaused(true); }) - start;
  untilHeard(start + paused + framesOf(100ms));
  const std::size_t resumed = betweenMixes([&] { device->setMusicPaused(false); }) - start;
  untilHeard(start + resumed + framesOf(50ms));
  const Samples heard = heardFrom(start);
  const std::size_t length = heard.size() / channels, quiet = resumed - framesOf(20ms), mix = mixFrames();
  const Samples tune = music(home, 0, length + mix);
  expectRamps(frames(heard, 0, resumed), frames(tune, 0, resumed), paused, Way::kFalls);
  // The frame of the tune that the resume goes on from, within a mix of the pause: found where the level is whole.
  const std::size_t whole = resumed + framesOf(kLongestSwing);
  const auto within = std::views::iota(paused, paused + mix + 1);
  const auto goesOn = std::ranges::find_if(within, [&](std::size_t at) {
    return std::ranges::equal(frames(heard, whole, length), frames(tune, at + whole - resumed, at + length - resumed));
  });
  ASSERT_NE(goesOn, within.end()) << "it does not go on from where it was";
  const std::size_t from = *goesOn - (resumed - quiet);
  expectRamps(frames(heard, quiet, length), frames(tune, from, from + length - quiet), resumed - quiet, Way::kRises);
}

INSTANTIATE_TEST_SUITE_P(SoundMusic, Music, everyCard(), cardName);

}  // namespace
