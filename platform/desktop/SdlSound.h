// Sound through SDL's mixer.
#pragma once

#include "engine/Platform.h"

namespace desktop {

// Whether the mixer plays these bytes of a file as an effect. It decodes with libmpg123, which judges here as there.
// Music is judged so too, though the mixer would take it by its name rather than its first bytes.
bool mixerPlays(std::string_view bytes);

// A machine or a run without a sound device: it plays nothing, and refuses what the mixer would.
class Silence : public engine::SoundDevice {
 public:
  bool decodes(std::string_view bytes) override { return mixerPlays(bytes); }
};

// Without a sound device this logs why and gives silence.
std::unique_ptr<engine::SoundDevice> openSoundDevice();

}  // namespace desktop
