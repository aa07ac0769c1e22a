/*
 * Opens the sound device on SDL's dummy driver as if on a card of a chosen format, records what
 * the mixer sends there, and builds the samples that a test expects to find in it. The constructor
 * sets `card`, which the SDL_OpenAudioDevice defined here reads while the device opens, then hooks
 * `hear` into the mixer. From then on the mixer's thread appends to `heard` under its lock, and
 * the waits poll it from the test's thread.
 */
#include "tests/support/SoundCard.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <stdexcept>
#include <thread>

#include "engine/Assets.h"
#include "platform/desktop/SdlSound.h"
#include "tests/support/Samples.h"

std::optional<desktop::SampleFormat> card;
SDL_AudioDeviceID openedDevice = 0;
Heard heard;

namespace {

using namespace std::chrono_literals;

// Far longer than any wait of a test takes on the busiest machine: past it the mixer has stopped.
constexpr auto kHang = 60s;

Uint16 cardMixFrames = 0;  // where set, of the card's mixes, in place of the caller's

// Sleeps until `done`, or until it is clear that the mixer hangs.
void until(const std::function<bool()>& done, const char* what) {
  const auto deadline = std::chrono::steady_clock::now() + kHang;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "the mixer hangs: " << what;
      // The failure is not fatal: the caller goes on with what has been heard so far.
      return;
    }
    std::this_thread::sleep_for(2ms);
  }
}

}  // namespace

// SDL's device, opened as if its card could play only the format that `card` gives.
extern "C" SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int capture, const SDL_AudioSpec* desired,
                                                 SDL_AudioSpec* obtained, int changes) {
  // RTLD_NEXT finds SDL's own function behind this one of the same name; a plain call would come
  // back here without end.
  static const auto open = reinterpret_cast<decltype(&SDL_OpenAudioDevice)>(dlsym(RTLD_NEXT, "SDL_OpenAudioDevice"));
  SDL_AudioSpec offered = *desired;
  // A caller that allows no change keeps its own format. One that asks for 44100 Hz and allows
  // another rate gets 11025 on a card of 11025.
  if (card && changes & SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) offered.freq = card->rate;
  if (card && changes & SDL_AUDIO_ALLOW_CHANNELS_CHANGE) offered.channels = static_cast<Uint8>(card->channels);
  if (cardMixFrames) offered.samples = cardMixFrames;
  return openedDevice = open(device, capture, &offered, obtained, changes);
}

void hear(void*, Uint8* stream, int bytes) {
  const auto samples = asSamples({stream, static_cast<std::size_t>(bytes)});
  const std::scoped_lock lock(heard.lock);
  heard.samples.insert(heard.samples.end(), samples.begin(), samples.end());
  // Counted under the lock, so that whoever holds it finds the count and the samples in step.
  ++heard.mixes;
}

DeviceOnACard::DeviceOnACard(desktop::SampleFormat cardFormat, Uint16 mixFrames)
    : format(cardFormat), channels(static_cast<std::size_t>(cardFormat.channels)) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  // Set only while the device opens, so that a later opening by anyone else is left alone.
  card = format;
  cardMixFrames = mixFrames;
  device = desktop::openSoundDevice();
  card.reset();
  cardMixFrames = 0;
  if (dynamic_cast<desktop::Silence*>(device.get())) throw std::runtime_error("the card gives no sound device");
  {
    const std::scoped_lock lock(heard.lock);
    heard.samples.clear();
    mixesBefore_ = heard.mixes;
  }
  // Hooked last, once the samples of an earlier device are cleared and its mixes noted.
  Mix_SetPostMix(hear, nullptr);
}

DeviceOnACard::~DeviceOnACard() {
  // Unhooked first, so that nothing is recorded while the device closes.
  Mix_SetPostMix(nullptr, nullptr);
  device.reset();
}

std::size_t DeviceOnACard::framesOf(std::chrono::duration<double> time) const {
  // Rounds to the nearest frame, halves up: 0.5 s at 11025 Hz is 5512.5, which gives 5513.
  return std::lround(time.count() * format.rate);
}

std::size_t DeviceOnACard::heardFrames() {
  const std::scoped_lock lock(heard.lock);
  return heard.samples.size() / channels;
}

std::size_t DeviceOnACard::mixFrames() {
  untilMixed(1);
  const std::scoped_lock lock(heard.lock);
  // With 8192 samples of 2 channels heard in 2 mixes, this gives 2048.
  return heard.samples.size() / channels / static_cast<std::size_t>(heard.mixes - mixesBefore_);
}

std::size_t DeviceOnACard::betweenMixes(const std::function<void()>& does) {
  // The mixer's callback cannot run while this is held, so `frame` is the first of the next mix.
  // The device is locked before heard.lock, the order in which the mixer's thread takes them too;
  // the other order could deadlock.
  SDL_LockAudioDevice(openedDevice);
  const std::size_t frame = heardFrames();
  does();
  SDL_UnlockAudioDevice(openedDevice);
  return frame;
}

void DeviceOnACard::untilHeard(std::size_t frames) {
  until([&] { return heardFrames() >= frames; }, "too few sample frames heard");
}

void DeviceOnACard::untilMixed(int mixes) {
  // The goal is fixed once, at the call: after 7 mixes, a wait for 2 ends at the 9th.
  until([after = heard.mixes + mixes] { return heard.mixes >= after; }, "too few mixes");
}

DeviceOnACard::Samples DeviceOnACard::untilEffectsEnd(std::chrono::duration<double> longest) {
  const std::size_t last = heardFrames() + framesOf(longest);
  until([&] { return Mix_Playing(-1) == 0 || heardFrames() >= last; }, "too few sample frames heard");
  EXPECT_EQ(Mix_Playing(-1), 0) << "an effect is still playing after " << longest.count() << " s more of sound";
  // Mix_Playing can fall to 0 inside a mix that `hear` has yet to get; that mix is at the latest
  // the first of these two.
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
  // In 10 mono frames from 2, a looped sound of 3 samples is copied to 2, 5 and 8, the last cut to
  // 2 samples. Unlooped, it is copied once.
  for (std::size_t at = start * channels; at < samples.size() && (loops || at == start * channels);) {
    const std::size_t length = std::min(once.size(), samples.size() - at);
    std::copy_n(once.begin(), length, samples.begin() + static_cast<std::ptrdiff_t>(at));
    at += length;
  }
  return samples;
}

DeviceOnACard::Samples DeviceOnACard::music(const std::filesystem::path& file, std::size_t start,
                                            std::size_t frames) const {
  desktop::Mp3Loop loop(engine::readFile(file).value(), format);
  std::vector<std::uint8_t> piece(1024 * channels * sizeof(std::int16_t));
  Samples samples(start * channels);
  while (samples.size() < frames * channels) {
    // Cleared each time, so that nothing of the last piece is left in the next.
    std::ranges::fill(piece, 0);
    loop.mixInto(piece);
    const auto read = asSamples(piece);
    samples.insert(samples.end(), read.begin(), read.end());
  }
  samples.resize(frames * channels);
  return samples;
}

std::string cardName(const testing::TestParamInfo<Card>& card) {
  // A card of 11025 and 1 gives "1Channels11025Hz": letters and digits only, as GoogleTest
  // requires of a name.
  return std::to_string(std::get<1>(card.param)) + "Channels" + std::to_string(std::get<0>(card.param)) + "Hz";
}

std::size_t silentFrom(const DeviceOnACard::Samples& samples, std::size_t channels) {
  const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), [](auto sample) { return sample; });
  // The distance counts the samples up to the last that is not 0, and the division rounds up to
  // whole frames: in stereo, 5 samples give 3. Silence throughout gives 0.
  return static_cast<std::size_t>(samples.rend() - last + static_cast<std::ptrdiff_t>(channels) - 1) / channels;
}
