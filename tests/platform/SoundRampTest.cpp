// A level that the game changes moves there sample by sample, and a level at rest scales as the mixer does.
#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <numeric>
#include <vector>

#include "platform/desktop/Ramp.h"

namespace {

using desktop::Ramp;
using Samples = std::vector<std::int16_t>;

// The loudest a sample can be, for as many frames of `channels` samples: its level shows as it is.
Samples loud(std::size_t frames, std::size_t channels) { return Samples(frames * channels, 32767); }

// The mixer's own scaling at a volume, into silence.
Samples mixed(const Samples& samples, int volume) {
  // SDL_MixAudioFormat adds to what the destination already holds, so it must start at zero for
  // the result to be the scaled samples alone.
  Samples out(samples.size(), 0);
  SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out.data()), reinterpret_cast<const Uint8*>(samples.data()), AUDIO_S16SYS,
                     static_cast<Uint32>(samples.size() * sizeof(std::int16_t)), volume);
  return out;
}

TEST(Ramp, AtRestScalesAsTheMixerDoesAtItsVolume) {
  static_assert(Ramp::kFull == SDL_MIX_MAXVOLUME);
  // The values run from -2000 to 1999, and the two extremes make 4002 samples, which is 2001 whole
  // frames of two channels.
  Samples wave(4000);
  std::iota(wave.begin(), wave.end(), -2000);
  wave.push_back(32767);
  wave.push_back(-32768);
  for (const int level : {0, 1, 37, 64, 127, 128}) {
    Ramp ramp(level, 352);
    Samples scaled = wave;
    ramp.scale(scaled, 2);
    EXPECT_EQ(scaled, mixed(wave, level)) << "at " << level;
  }
}

TEST(Ramp, ASwingMovesEveryFrameAStepAndNoMore) {
  struct Swing {
    int from, to;
    std::size_t frames, channels;
  };
  for (const auto [from, to, frames, channels] : {Swing{128, 0, 352, 2}, Swing{0, 128, 88, 1}, Swing{128, 0, 384, 8},
                                                  Swing{64, 128, 88, 6}, Swing{0, 0, 0, 2}, Swing{128, 0, 0, 1}}) {
    Ramp ramp(from, frames);
    ramp.set(to);
    // Two frames more than the swing, so that the last one checked lies past its end.
    Samples samples = loud(frames + 2, channels);
    ramp.scale(samples, channels);
    // A ramp of no frames may jump: counting it as one avoids a division by zero and allows a step
    // of 32768. Over 352 frames the limit is 32767 / 352 + 1 = 94.
    const std::size_t swing = std::max<std::size_t>(frames, 1);
    const long most = 32767 / static_cast<long>(swing) + 1;
    long last = samples[0];
    // The first frame may already have taken one step away from the old level, but no more.
    EXPECT_LE(std::abs(last - 32767 * from / Ramp::kFull), most);
    for (std::size_t frame = 0; frame < frames + 2; ++frame) {
      const long now = samples[frame * channels];
      EXPECT_LE(std::abs(now - last), most) << from << " to " << to << " at frame " << frame;
      for (std::size_t channel = 1; channel < channels; ++channel)
        EXPECT_EQ(samples[frame * channels + channel], samples[frame * channels]);
      last = now;
    }
    EXPECT_EQ(last, mixed(Samples{32767}, to)[0]) << from << " to " << to << " is reached within its swing";
    EXPECT_EQ(ramp.silent(), to == 0);
  }
}

TEST(Ramp, ATurnInMidSwingGoesOnFromWhereTheLevelIs) {
  Ramp ramp(128, 100);
  ramp.set(0);
  Samples down = loud(50, 1);
  ramp.scale(down, 1);
  ramp.set(128);
  Samples up = loud(50, 1);
  ramp.scale(up, 1);
  // After 50 of 100 frames the level is near half, 16383. One step is about 327, so 400 leaves
  // room for one step but not for two.
  EXPECT_NEAR(down.back(), 32767 / 2, 400);
  EXPECT_LE(std::abs(up.front() - down.back()), 400);
  EXPECT_FALSE(ramp.silent());
  ramp.set(0);
  // Twice the ramp's length, so the fall has ended before the last sample.
  Samples rest = loud(200, 1);
  ramp.scale(rest, 1);
  EXPECT_TRUE(ramp.silent());
  EXPECT_EQ(rest.back(), 0);
}

}  // namespace
