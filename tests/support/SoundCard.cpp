#include "tests/support/SoundCard.h"

#include <SDL_mixer.h>
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

#include "engine/Assets.h"
#include "platform/desktop/SdlSound.h"
#include "tests/support/Samples.h"

std::optional<desktop::SampleFormat> card;
SDL_AudioDeviceID openedDevice = 0;
Heard heard;

using namespace std::chrono_literals;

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

DeviceOnACard::DeviceOnACard(desktop::SampleFormat cardFormat)
    : format(cardFormat), channels(static_cast<std::size_t>(cardFormat.channels)) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  card = format;
  device = desktop::openSoundDevice();
  card.reset();
  if (dynamic_cast<desktop::Silence*>(device.get())) throw std::runtime_error("the card gives no sound device");
  {
    const std::scoped_lock lock(heard.lock);
    heard.samples.clear();
  }
  Mix_SetPostMix(hear, nullptr);
}

DeviceOnACard::~DeviceOnACard() {
  Mix_SetPostMix(nullptr, nullptr);
  device.reset();
}

std::size_t DeviceOnACard::framesOf(std::chrono::duration<double> time) const {
  return std::lround(time.count() * format.rate);
}

std::size_t DeviceOnACard::heardFrames() {
  const std::scoped_lock lock(heard.lock);
  return heard.samples.size() / channels;
}

std::size_t DeviceOnACard::betweenMixes(const std::function<void()>& does) {
  SDL_LockAudioDevice(openedDevice);
  const std::size_t frame = heardFrames();
  does();
  SDL_UnlockAudioDevice(openedDevice);
  return frame;
}

void DeviceOnACard::untilHeard(std::size_t frames) {
  while (heardFrames() < frames) std::this_thread::sleep_for(2ms);
}

void DeviceOnACard::untilMixed(int mixes) {
  for (const int after = heard.mixes + mixes; heard.mixes < after;) std::this_thread::sleep_for(2ms);
}

DeviceOnACard::Samples DeviceOnACard::untilEffectsEnd(std::chrono::duration<double> longest) {
  const std::size_t last = heardFrames() + framesOf(longest);
  while (Mix_Playing(-1) && heardFrames() < last) std::this_thread::sleep_for(2ms);
  EXPECT_EQ(Mix_Playing(-1), 0) << "an effect is still playing after " << longest.count() << " s more of sound";
  untilMixed(2);
  const std::scoped_lock lock(heard.lock);
  return heard.samples;
}

DeviceOnACard::Samples DeviceOnACard::placed(const std::filesystem::path& file, std::size_t start, std::size_t frames,
                                             bool loops) const {
  const auto once =
      asSamples(desktop::decodeWhole(engine::readFile(file).value(), format, std::size_t{1} << 30).samples);
  Samples samples(frames * channels);
  // Else a loop of it would never fill the mix.
  if (once.empty()) {
    ADD_FAILURE() << file << " decodes to nothing";
    return samples;
  }
  for (std::size_t at = start * channels; at < samples.size() && (loops || at == start * channels);) {
    const std::size_t length = std::min(once.size(), samples.size() - at);
    std::copy_n(once.begin(), length, samples.begin() + static_cast<std::ptrdiff_t>(at));
    at += length;
  }
  return samples;
}

std::string cardName(const testing::TestParamInfo<Card>& card) {
  return std::to_string(std::get<1>(card.param)) + "Channels" + std::to_string(std::get<0>(card.param)) + "Hz";
}

std::size_t silentFrom(const DeviceOnACard::Samples& samples, std::size_t channels) {
  const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), [](auto sample) { return sample; });
  return static_cast<std::size_t>(samples.rend() - last + static_cast<std::ptrdiff_t>(channels) - 1) / channels;
}
