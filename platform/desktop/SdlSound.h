// Sound through SDL's mixer.
#pragma once

#include "engine/Platform.h"

namespace desktop {

// Without a sound device this logs why and gives a silent one.
std::unique_ptr<engine::SoundDevice> openSoundDevice();

}  // namespace desktop
