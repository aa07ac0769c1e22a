// A sound's level that moves to where it is set over a few ms, sample frame by sample frame, so that no change of level
// steps its wave. The game's thread sets it; the mixer's thread walks it as it scales the samples.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <span>

namespace desktop {

class Ramp {
 public:
  // Levels run from silence to this, the mixer's full volume.
  static constexpr int kFull = 128;
  // How long a swing lasts where the game stops a sound, changes it or changes its level: long enough that no step of
  // the wave clicks, as the mixer's own fade does, which steps its volume once a buffer.
  static constexpr int kSwingMs = 8;
  // A swing's sample frames at `rate` a second: none on a device slower than 1000 / kSwingMs Hz, where a level moves
  // within a frame.
  static constexpr std::size_t swingAt(int rate) { return static_cast<std::size_t>(rate * kSwingMs / 1000); }

  // `swing` sample frames take the level from silence to full; a swing of none takes one frame.
  Ramp(int level, std::size_t swing) : target_(level), gain_(fine(level)), step_(fine(kFull) / std::max(swing, one)) {}

  void set(int level) { target_ = level; }
  // At `level` from the next sample on, with no swing: only for a sound of which none is heard yet, before the mixer
  // reads it or by the mixer itself.
  void jump(int level) {
    target_ = level;
    gain_ = fine(level);
  }
  // Whether it rests at silence.
  bool silent() const { return target_ == 0 && gain_ == 0; }

  // Scales the next samples, `channels` to a frame. At rest at level v a sample s becomes s * v / kFull, as the mixer
  // scales by its volume, so that at full every sample is left as it is.
  void scale(std::span<std::int16_t> samples, std::size_t channels) {
    const std::int64_t to = fine(target_);
    std::int64_t gain = gain_;
    if (gain == to && to == fine(kFull)) return;
    for (std::size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
      gain = gain < to ? std::min(gain + step_, to) : std::max(gain - step_, to);
      for (auto& sample : samples.subspan(frame, channels)) {
        sample = static_cast<std::int16_t>(sample * gain / fine(kFull));
      }
    }
    gain_ = gain;
  }

 private:
  static constexpr std::size_t one = 1;
  static constexpr std::int64_t kSteps = 1 << 16;  // of a level, so that a swing of many frames still moves each one
  static constexpr std::int64_t fine(int level) { return level * kSteps; }

  std::atomic<int> target_;
  std::atomic<std::int64_t> gain_;  // in steps; the mixer's own but for a jump
  const std::int64_t step_;         // a frame's move
};

}  // namespace desktop
