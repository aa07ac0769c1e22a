// The sound device on a card of another format than it asks for, and what its mixer sends to the card: both on SDL's
// dummy driver, which needs no sound hardware.
#pragma once

#include <SDL.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/desktop/Mp3Decoder.h"

// A sound card of one rate and one count of channels, offered wherever the caller allows a change; none while unset.
extern std::optional<desktop::SampleFormat> card;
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
