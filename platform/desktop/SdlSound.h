// Sound through SDL's mixer, which is handed samples only: every file is decoded here.
#pragma once

#include "engine/Platform.h"

namespace desktop {

// A machine or a run without a sound device: it plays nothing, and refuses what the real device would.
class Silence : public engine::SoundDevice {
 public:
  bool decodes(std::string_view bytes) override;
};

// Without a sound device this logs why and gives silence.
std::unique_ptr<engine::SoundDevice> openSoundDevice();

}  // namespace desktop
