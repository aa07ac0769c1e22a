// The sound device: music streamed and looped, effects decoded whole, each with its own pause and volume.
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Classes/toolkit/Tunes.h"
#include "platform/desktop/Mp3Decoder.h"
#include "platform/desktop/SdlSound.h"
#include "tests/support/Basics.h"
#include "tests/support/LoggedLines.h"
#include "tests/support/Samples.h"

namespace {

namespace fs = std::filesystem;
using desktop::SampleFormat;

const fs::path kSound = fs::path(PELMORA_ASSETS) / "Mop sweep.mp3";

// Read as the mixer reads music, a piece at a time: the sound again and again with no sample between, at its volume,
// and nothing while paused, after which it goes on from where it was. A pause and a new volume are reached within a
// piece, which then ends at that level.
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
  const auto halved = [](std::vector<std::int16_t> samples) {
    for (auto& sample : samples) sample = static_cast<std::int16_t>(sample * SDL_MIX_MAXVOLUME / 2 / SDL_MIX_MAXVOLUME);
    return samples;
  };
  const auto endsAs = [&](const std::vector<std::int16_t>& wanted) {
    const auto piece = hear();
    EXPECT_TRUE(std::ranges::equal(std::span(piece).last(kPiece / 4), std::span(wanted).last(kPiece / 4)));
  };
  music.setPaused(true);
  next();
  endsAs(std::vector<std::int16_t>(kPiece / 2));
  EXPECT_THAT(hear(), testing::Each(0));
  music.setPaused(false);
  endsAs(next());
  EXPECT_EQ(hear(), next());
  music.setVolume(SDL_MIX_MAXVOLUME / 2);
  endsAs(halved(next()));
  EXPECT_EQ(hear(), halved(next()));
}

// What the mixer last sent to the device, and how many times it has.
std::atomic<int> loudest;
std::atomic<int> mixes;

void listen(void*, Uint8* stream, int bytes) {
  const auto samples = asSamples({stream, static_cast<std::size_t>(bytes)});
  loudest = std::ranges::max(samples, {}, [](std::int16_t sample) { return std::abs(sample); });
  ++mixes;
}

// Half a second of sound, in the device's mixes of 1024 sample frames at 44.1 kHz.
constexpr int kHalfASecond = 44100 / 1024 / 2;

// Whether anything is heard in the half second of sound from the third mix on: the next may have begun before what the
// test just did, and in the one after the music may still move to its new level.
bool heard() {
  using namespace std::chrono_literals;
  for (const int after = mixes + 3; mixes < after + kHalfASecond;) {
    if (mixes >= after && loudest > 0) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// The music and the effects pause, take their volume and stop apart.
TEST(SoundDevice, PausesVolumesAndStopsMusicAndEffectsApart) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const auto device = desktop::openSoundDevice();
  ASSERT_FALSE(dynamic_cast<desktop::Silence*>(device.get())) << "with no mixer, no mix would ever come";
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

// The device keeps what it has decoded of an effect in the mixer's chunk, and a channel plays it from there.
Uint32 keptBytes(int channel) { return Mix_GetChunk(channel)->alen; }

// The kept length of each effect now playing.
std::multiset<Uint32> playingBytes() {
  std::multiset<Uint32> bytes;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    if (Mix_Playing(channel)) bytes.insert(keptBytes(channel));
  }
  return bytes;
}

// Plays an effect in a loop, so that it stays on its channel, and says how long what the device kept of it is.
Uint32 playKept(engine::SoundDevice& device, const fs::path& file, engine::SoundId id = 1) {
  std::vector<int> idle;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    if (!Mix_Playing(channel)) idle.push_back(channel);
  }
  EXPECT_TRUE(device.playEffect(id, file, true)) << file;
  const auto taken = std::ranges::find_if(idle, Mix_Playing);
  return taken == idle.end() ? 0 : keptBytes(*taken);
}

// Waits, for up to a second of sound, until no more than this many channels play: a stopped effect keeps its channel
// while it fades.
void untilPlaying(int channels) {
  using namespace std::chrono_literals;
  Mix_SetPostMix(listen, nullptr);
  for (const int last = mixes + 2 * kHalfASecond; Mix_Playing(-1) > channels && mixes < last;) {
    std::this_thread::sleep_for(2ms);
  }
  Mix_SetPostMix(nullptr, nullptr);
}

// An effect is stopped by the number it was played with, and no other with it.
TEST(SoundDevice, StopsAnEffectByItsNumberAlone) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const auto device = desktop::openSoundDevice();
  const Uint32 first = playKept(*device, kSound, 1);
  const Uint32 second = playKept(*device, fs::path(PELMORA_ASSETS) / "Tap Button.mp3", 2);
  ASSERT_NE(first, second);
  const struct {
    engine::SoundId stopped;
    std::multiset<Uint32> playing;
  } steps[] = {{3, {first, second}}, {1, {second}}, {1, {second}}, {2, {}}};
  for (const auto& [stopped, playing] : steps) {
    device->stopEffect(stopped);
    untilPlaying(static_cast<int>(playing.size()));
    EXPECT_EQ(playingBytes(), playing) << "after stopping " << stopped;
  }
}

// A damaged effect of the lowest bit rate, 72 ms a frame: layer III of MPEG 2.5, 8 kb/s and 8 kHz, mono.
std::string ofLowestBitRate(std::size_t frames) {
  constexpr std::string_view kHeader = "\xff\xe3\x18\xc0";
  constexpr std::size_t kFrame = 72;
  std::string bytes;
  for (std::size_t i = 0; i < frames; ++i) bytes += std::string(kHeader) + std::string(kFrame - kHeader.size(), '\0');
  return bytes;
}

// The longest effect kept, in bytes of the device's samples: 8 s.
std::size_t longestEffect() {
  int rate = 0, channels = 0;
  Uint16 encoding = 0;
  Mix_QuerySpec(&rate, &encoding, &channels);
  return std::size_t{8} * static_cast<std::size_t>(rate * channels) * sizeof(std::int16_t);
}

// Effects longer than any of the game's, enough of them to hold more than the 8 MiB that the device keeps.
std::vector<fs::path> pastTheBudget(const fs::path& folder) {
  std::vector<fs::path> files;
  while (files.size() * longestEffect() <= std::size_t{8} << 20) {
    files.push_back(folder / ("long " + std::to_string(files.size()) + ".mp3"));
    writeFile(files.back(), ofLowestBitRate(300));
  }
  return files;
}

// Stops every effect, and waits until they have left their channels.
void stopAll(engine::SoundDevice& device) {
  device.stopAllEffects();
  untilPlaying(0);
}

// Plays each effect until the next comes.
void playInTurn(engine::SoundDevice& device, const std::vector<fs::path>& files) {
  for (const auto& file : files) playKept(device, file), stopAll(device);
}

// A damaged effect as long as an asset can be: some 70 minutes, which would take 740 MB once decoded. It is cut to
// 8 s, and said to be once, also when it is decoded again.
TEST(SoundDevice, AnEffectLongerThanAnyIsCutAndSaidToBeOnce) {
  const TemporaryFolder pack;
  const fs::path cut = pack.path / "long.mp3";
  writeFile(cut, ofLowestBitRate(58000));
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const auto device = desktop::openSoundDevice();
  const auto between = pastTheBudget(pack.path);
  const LoggedLines log;
  std::vector<fs::path> played{cut};
  played.insert(played.end(), between.begin(), between.end());
  played.push_back(cut);
  for (const auto& file : played) {
    EXPECT_EQ(playKept(*device, file), longestEffect());
    stopAll(*device);
  }
  std::vector<std::string> said;
  for (const auto& file : std::span(played).first(played.size() - 1)) {
    said.push_back(file.filename().string() + ": longer than an effect can be, so only its first 8 s are played");
  }
  EXPECT_EQ(log.lines, said);
}

// The game's effects and voices are short of the cut, so that each plays whole.
TEST(SoundDevice, PlaysEveryEffectOfTheGameWhole) {
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const auto device = desktop::openSoundDevice();
  const LoggedLines log;
  for (const auto& entry : fs::directory_iterator(PELMORA_ASSETS)) {
    const fs::path& file = entry.path();
    if (file.extension() == ".mp3" && !isTune(file.filename().string())) {
      EXPECT_TRUE(device->playEffect(1, file, false)) << file;
    }
  }
  EXPECT_THAT(log.lines, IsEmpty());
}

// Decoded effects are kept for their next use while they fit the budget, and those that the channels play in any case.
// Seen by changing the file of a kept effect: it sounds as it did until it is decoded again.
TEST(SoundDevice, KeepsWhatItPlaysAndWhatFitsItsBudget) {
  const TemporaryFolder pack;
  const fs::path kept = pack.path / "kept.mp3";
  constexpr engine::SoundId kKept = 2;
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  using Steps = std::function<void(engine::SoundDevice&, const std::vector<fs::path>&)>;
  const Steps nothing = [](auto&, auto&) {};
  const Steps playAnother = [](auto& device, auto&) { playKept(device, fs::path(PELMORA_ASSETS) / "Amazing.mp3"); };
  const Steps playAll = [](auto& device, const auto& files) {
    for (const auto& file : files) playKept(device, file);
  };
  const struct {
    const char* what;
    Steps before;  // then the kept effect is played, and stopped unless it plays on
    bool playsOn;
    Steps after;
    bool decodedAgain;
  } cases[] = {
      {"another effect played", nothing, false, playAnother, false},
      {"more than the budget played in turn", nothing, false, playInTurn, true},
      {"more than the budget played while it plays on", nothing, true, playAll, false},
      {"another effect played while the channels hold more than the budget", playAll, false, playAnother, true},
  };
  for (const auto& [what, before, playsOn, after, decodedAgain] : cases) {
    SCOPED_TRACE(what);
    const auto device = desktop::openSoundDevice();
    const auto longOnes = pastTheBudget(pack.path);
    fs::copy_file(kSound, kept, fs::copy_options::overwrite_existing);
    before(*device, longOnes);
    const Uint32 first = playKept(*device, kept, kKept);
    if (!playsOn) {
      const int playing = Mix_Playing(-1);
      device->stopEffect(kKept);
      untilPlaying(playing - 1);
    }
    fs::copy_file(fs::path(PELMORA_ASSETS) / "Tap Button.mp3", kept, fs::copy_options::overwrite_existing);
    after(*device, longOnes);
    EXPECT_EQ(playKept(*device, kept) != first, decodedAgain);
  }
}

}  // namespace
