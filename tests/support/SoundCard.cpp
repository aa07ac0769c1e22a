#include "tests/support/SoundCard.h"

#include <dlfcn.h>

#include "tests/support/Samples.h"

std::optional<desktop::SampleFormat> card;
SDL_AudioDeviceID openedDevice = 0;
Heard heard;

// SDL's device, opened as if its card could play only the format that `card` gives.
extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int capture, const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int changes) {
  static const auto open = reinterpret_cast<decltype(&SDL_OpenAudioDevice)>(dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
  SDL_AudioSpec offered = *desired;
  if (card && changes & SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) offered.freq = card->rate;
  if (card && changes & SDL_AUDIO_ALLOW_CHANNELS_CHANGE) offered.channels = static_cast<Uint8>(card->channels);
  return openedDevice = open(device, capture, &offered, obtained, changes);
}

void hear(void*, Uint8* stream, int bytes) {
  const auto samples = asSamples({stream, static_cast<std::size_t>(bytes)});
  const std::scoped_lock lock(heard.lock);
  heard.samples.insert(heard.samples.end(), samples.begin(), samples.end());
  ++heard.mixes;
}
