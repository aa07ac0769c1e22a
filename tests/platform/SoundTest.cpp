// The sound device: music streamed and looped, effects decoded whole, each with its own pause and volume.
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/desktop/Mp3Decoder.h"
#include "platform/desktop/SdlSound.h"
#include "tests/support/Basics.h"
#include "tests/support/LoggedLines.h"

namespace {

namespace fs = std::filesystem;
using desktop::SampleFormat;

const fs::path kSound = fs::path(PELMORA_ASSETS) / "Mop sweep.mp3";

std::vector<std::int16_t> asSamples(std::span<const std::uint8_t> bytes) {
  std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

// Read as the mixer reads music, a piece at a time: the sound again and again with no sample between, at its volume,
// and nothing while paused, after which it goes on from where it was.
TEST(Music, LoopsWithoutAGapAtItsVolumeAndGoesOnFromWhereItWasPaused) {
  constexpr std::size_t kPiece = 4096;  // the mixer's 1024 samples of two channels
  const std::string bytes = readFile(kSound).value();
  const auto once = desktop::decodeWhole(bytes, SampleFormat{}, std::size_t{1} << 30).samples;
  ASSERT_GT(once.size(), 4 * kPiece);
  desktop::Mp3Loop music(bytes, SampleFormat{});
  std::vector<std::uint8_t> heard;
  const auto hear = [&] {
    std::vector<std::uint8_t> piece(kPiece);
    music.mixInto(piece);
    heard.insert(heard.end(), piece.begin(), piece.end());
    return asSamples(piece);
  };
  while (heard.size() < 5 * once.size() / 2) hear();
  std::vector<std::uint8_t> looped;
  while (looped.size() < heard.size() + 2 * kPiece) looped.insert(looped.end(), once.begin(), once.end());
  EXPECT_TRUE(std::ranges::equal(heard, std::span(looped).first(heard.size())));

  auto next = [&, at = heard.size()]() mutable {
    at += kPiece;
    return asSamples(std::span(looped).subspan(at - kPiece, kPiece));
  };
  music.paused = true;
  EXPECT_THAT(hear(), testing::Each(0));
  music.paused = false;
  EXPECT_EQ(hear(), next());
  music.volume = SDL_MIX_MAXVOLUME / 2;
  auto halved = next();
  for (auto& sample : halved) sample = static_cast<std::int16_t>(sample * SDL_MIX_MAXVOLUME / 2 / SDL_MIX_MAXVOLUME);
  EXPECT_EQ(hear(), halved);
}

// What the mixer last sent to the device, and how many times it has.
std::atomic<int> loudest;
std::atomic<int> mixes;

void listen(void*, Uint8* stream, int bytes) {
  const auto samples = asSamples({stream, static_cast<std::size_t>(bytes)});
  loudest = std::ranges::max(samples, {}, [](std::int16_t sample) { return std::abs(sample); });
  ++mixes;
}

// Whether anything is heard from the next mix but one until half a second has passed.
bool heard() {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 500ms;
  for (const int after = mixes + 2; mixes < after || std::chrono::steady_clock::now() < deadline;) {
    if (mixes >= after && loudest > 0) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// The music and the effects pause, take their volume and stop apart.
TEST(SoundDevice, PausesVolumesAndStopsMusicAndEffectsApart) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const auto device = desktop::openSoundDevice();
  Mix_SetPostMix(listen, nullptr);
  const struct {
    const char* what;
    std::function<void(engine::SoundDevice&)> does;
    bool heard;
  } steps[] = {
      {"music", [](auto& sound) { sound.playMusic(kSound); }, true},
      {"effects paused", [](auto& sound) { sound.setEffectsPaused(true); }, true},
      {"effects silenced", [](auto& sound) { sound.setEffectsVolume(0); }, true},
      {"music silenced", [](auto& sound) { sound.setMusicVolume(0); }, false},
      {"music loud again", [](auto& sound) { sound.setMusicVolume(1); }, true},
      {"music paused", [](auto& sound) { sound.setMusicPaused(true); }, false},
      {"music resumed", [](auto& sound) { sound.setMusicPaused(false); }, true},
      {"music stopped", [](auto& sound) { sound.stopMusic(); }, false},
      {"effects loud and resumed", [](auto& sound) { sound.setEffectsVolume(1), sound.setEffectsPaused(false); },
       false},
      {"a looping effect", [](auto& sound) { sound.playEffect(1, kSound, true); }, true},
      {"music paused and silenced", [](auto& sound) { sound.setMusicPaused(true), sound.setMusicVolume(0); }, true},
      {"music played while so", [](auto& sound) { sound.playMusic(kSound); }, true},
      {"effects paused again", [](auto& sound) { sound.setEffectsPaused(true); }, false},
      // As new music always did, it plays unpaused.
      {"music loud again", [](auto& sound) { sound.setMusicVolume(1); }, true},
      {"effects stopped", [](auto& sound) { sound.stopAllEffects(); }, true},
      {"music stopped again", [](auto& sound) { sound.stopMusic(); }, false},
  };
  for (const auto& [what, does, wanted] : steps) {
    does(*device);
    EXPECT_EQ(heard(), wanted) << what;
  }
  Mix_SetPostMix(nullptr, nullptr);
}

// A damaged effect of the lowest bit rate and as long as an asset can be: some 70 minutes, which would take 740 MB
// once decoded. It is cut, and said to be once.
TEST(SoundDevice, AnEffectLongerThanAnyIsCutAndSaidToBeOnce) {
  constexpr std::string_view kHeader = "\xff\xe3\x18\xc0";  // layer III of MPEG 2.5, 8 kb/s and 8 kHz, mono
  constexpr std::size_t kFrame = 72, kFrames = 58000;
  std::string frames;
  for (std::size_t i = 0; i < kFrames; ++i) frames += std::string(kHeader) + std::string(kFrame - kHeader.size(), '\0');
  const TemporaryFolder pack;
  writeFile(pack.path / "long.mp3", frames);
  fs::copy(kSound, pack.path / "short.mp3");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const auto device = desktop::openSoundDevice();
  const LoggedLines log;
  // The short one comes between, so that the long one is decoded again.
  for (const char* file : {"long.mp3", "short.mp3", "long.mp3"})
    EXPECT_TRUE(device->playEffect(1, pack.path / file, false));
  EXPECT_THAT(log.lines, ElementsAre("long.mp3: longer than an effect can be, so only its first 180 s are played"));
}

}  // namespace
