#include "tests/support/SoundCard.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <thread>

#include "engine/Assets.h"
#include "tests/support/Samples.h"

std::optional<desktop::SampleFormat> card;
Uint16 cardMixFrames = 0;
SDL_AudioDeviceID openedDevice = 0;
Heard heard;

namespace {

using namespace std::chrono_literals;

// Far longer than any wait of a test takes on the busiest machine: past it the mixer has stopped.
constexpr auto kHang = 60s;

// Sleeps until `done`, or until it is clear that the mixer hangs.
void until(const std::function<bool()>& done, const char* what) {
  const auto deadline = std::chrono::steady_clock::now() + kHang;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the mixer hangs: " << what;
      return;
    }
    std::this_thread::sleep_for(2ms);
  }
}

}  // namespace

// SDL's device, opened as if its card could play only the format that `card` gives.
extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int capture, const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int changes) {
  static const auto open = reinterpret_cast<decltype(&SDL_OpenAudioDevice)>(dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
  SDL_AudioSpec offered = *desired;
  if (card && changes & SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) offered.freq = card->rate;
  if (card && changes & SDL_AUDIO_ALLOW_CHANNELS_CHANGE) offered.channels = static_cast<Uint8>(card->channels);
  if (cardMixFrames) offered.samples = cardMixFrames;
  return openedDevice = open(device, capture, &offered, obtained, changes);
}

void hear(void*, Uint8* stream, int bytes) {
  const auto samples = asSamples({stream, static_cast<std::size_t>(bytes)});
  const std::scoped_lock lock(heard.lock);
  heard.samples.insert(heard.samples.end(), samples.begin(), samples.end());
  ++heard.mixes;
}

void OnASoundCard::SetUp() {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  card = format;
  device = desktop::openSoundDevice();
  card.reset();
  {
    const std::scoped_lock lock(heard.lock);
    heard.samples.clear();
    mixesBefore_ = heard.mixes;
  }
  Mix_SetPostMix(hear, nullptr);
}

void OnASoundCard::TearDown() {
  Mix_SetPostMix(nullptr, nullptr);
  device.reset();
}

std::size_t OnASoundCard::framesOf(std::chrono::duration<double> time) const {
  return std::lround(time.count() * format.rate);
}

std::size_t OnASoundCard::heardFrames() {
  const std::scoped_lock lock(heard.lock);
  return heard.samples.size() / channels;
}

std::size_t OnASoundCard::mixFrames() {
  untilMixed(1);
  const std::scoped_lock lock(heard.lock);
  return heard.samples.size() / channels / static_cast<std::size_t>(heard.mixes - mixesBefore_);
}

std::size_t OnASoundCard::betweenMixes(const std::function<void()>& does) {
  SDL_LockAudioDevice(openedDevice);
  const std::size_t frame = heardFrames();
  does();
  SDL_UnlockAudioDevice(openedDevice);
  return frame;
}

void OnASoundCard::untilHeard(std::size_t frames) {
  until([&] { return heardFrames() >= frames; }, "too few sample frames heard");
}

void OnASoundCard::untilMixed(int mixes) {
  until([after = heard.mixes + mixes] { return heard.mixes >= after; }, "too few mixes");
}

OnASoundCard::Samples OnASoundCard::music(const std::filesystem::path& file, std::size_t start,
                                          std::size_t frames) const {
  desktop::Mp3Loop loop(engine::readFile(file).value(), format);
  std::vector<std::uint8_t> piece(1024 * channels * sizeof(std::int16_t));
  Samples samples(start * channels);
  while (samples.size() < frames * channels) {
    std::ranges::fill(piece, 0);
    loop.mixInto(piece);
    const auto read = asSamples(piece);
    samples.insert(samples.end(), read.begin(), read.end());
  }
  samples.resize(frames * channels);
  return samples;
}

std::string cardName(const testing::TestParamInfo<std::tuple<int, int>>& format) {
  return std::to_string(std::get<1>(format.param)) + "Channels" + std::to_string(std::get<0>(format.param)) + "Hz";
}
