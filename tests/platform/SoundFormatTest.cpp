// The decoder at every format that SDL may give a device: each sound to its end, and the music round again at its own
// length, whatever the file's rate; the file's own samples where the rates agree; and a damaged tune that costs no more
// than a good one.
#include <SDL_mixer.h>
#include <mpg123.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <thread>

#include "platform/desktop/Mp3Decoder.h"
#include "platform/desktop/SdlSound.h"
#include "tests/support/Basics.h"
#include "tests/support/Samples.h"
#include "tests/support/SoundCard.h"

namespace {

namespace fs = std::filesystem;
using desktop::SampleFormat;

constexpr int kBakedRate = 44100;
const fs::path kTune = fs::path(PELMORA_ASSETS) / "main screen.mp3";  // the home screen's, of 32 s
const fs::path kEffect = fs::path(PELMORA_ASSETS) / "003.mp3";        // the longest effect, 6.4 s

std::vector<std::int16_t> decodedWhole(std::string_view bytes, SampleFormat format) {
  return asSamples(desktop::decodeWhole(bytes, format, std::size_t{1} << 30).samples);
}

// A sound as the decoder library gives it from its file, in two channels at the file's rate, with nothing between.
std::vector<std::int16_t> plainlyDecoded(const fs::path& file) {
  const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
  mpg123_param(decoder.get(), MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_FORCE_STEREO, 0);
  EXPECT_EQ(mpg123_open(decoder.get(), file.c_str()), MPG123_OK);
  std::vector<std::uint8_t> samples;
  std::array<std::uint8_t, 4608> piece;
  for (int result = MPG123_NEW_FORMAT; result == MPG123_OK || result == MPG123_NEW_FORMAT;) {
    std::size_t done = 0;
    result = mpg123_read(decoder.get(), piece.data(), piece.size(), &done);
    samples.insert(samples.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(done));
  }
  return asSamples(samples);
}

// A sound made again at 48 kHz, as a pack given to the game might hold it, beside the source.
struct Source {
  fs::path file;
  int rate;
};
const std::vector<Source>& sourcesOf(const fs::path& baked) {
  static const TemporaryFolder folder;
  static std::map<fs::path, std::vector<Source>> made;
  if (!made.contains(baked)) {
    const fs::path file = folder.path / (baked.stem().string() + " at 48 kHz.mp3");
    const std::string command =
        "lame --quiet --mp3input --resample 48 '" + baked.string() + "' '" + file.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    made[baked] = {{baked, kBakedRate}, {file, 48000}};
  }
  return made[baked];
}

// Sample frames of two channels spread over `channels` as a device of that many hears them: the two averaged for one,
// else the first two and the others silent.
std::vector<std::int16_t> spread(const std::vector<std::int16_t>& stereo, int channels) {
  std::vector<std::int16_t> samples;
  for (std::size_t at = 0; at + 1 < stereo.size(); at += 2) {
    const std::int16_t left = stereo[at], right = stereo[at + 1];
    if (channels == 1) {
      samples.push_back(static_cast<std::int16_t>((left + right) / 2));
    } else {
      samples.insert(samples.end(), {left, right});
      samples.insert(samples.end(), static_cast<std::size_t>(channels) - 2, 0);
    }
  }
  return samples;
}

class AtTheDevicesFormat : public testing::TestWithParam<std::tuple<int, int>> {
 protected:
  const SampleFormat format{std::get<1>(GetParam()), std::get<0>(GetParam())};
  const std::size_t channels = static_cast<std::size_t>(format.channels);

  // The sound's length in sample frames at the device's rate.
  double lengthOf(const Source& source) const {
    const std::string bytes = readFile(source.file).value();
    return static_cast<double>(decodedWhole(bytes, {source.rate, 2}).size() / 2) * format.rate / source.rate;
  }
};

// Every sample frame of the sound, and no more: at another rate, within a sample frame of its length there, its tail
// included, in the same channels as at two.
TEST_P(AtTheDevicesFormat, AnEffectDecodesToItsEnd) {
  for (const Source& source : sourcesOf(kEffect)) {
    SCOPED_TRACE(source.file.filename());
    const std::string bytes = readFile(source.file).value();
    const auto samples = decodedWhole(bytes, format);
    EXPECT_NEAR(static_cast<double>(samples.size() / channels), lengthOf(source), 1.0);
    EXPECT_EQ(samples, spread(decodedWhole(bytes, {format.rate, 2}), format.channels));
  }
}

// Where a stretch of the music's first pass comes again, searched within 20 ms of where it should.
std::size_t comesRoundAfter(std::span<const std::int16_t> heard, std::size_t channels, std::size_t expected,
                            std::size_t rate) {
  const std::size_t from = rate, stretch = 1024, within = rate / 50;
  std::size_t best = 0;
  double bestDistance = INFINITY;
  for (std::size_t shift = expected - within; shift <= expected + within; ++shift) {
    double distance = 0;
    for (std::size_t at = from; at < from + stretch; ++at) {
      distance += std::pow(heard[at * channels] - heard[(at + shift) * channels], 2);
    }
    if (distance < bestDistance) best = shift, bestDistance = distance;
  }
  return best;
}

// Read as the mixer reads it, a piece of 1024 sample frames at a time, the music comes round again within 2 ms of its
// length at the device's rate.
TEST_P(AtTheDevicesFormat, MusicComesRoundAtItsLength) {
  for (const Source& source : sourcesOf(kTune)) {
    SCOPED_TRACE(source.file.filename());
    const double length = lengthOf(source);
    const auto rate = static_cast<std::size_t>(format.rate);
    desktop::Mp3Loop music(readFile(source.file).value(), format);
    std::vector<std::uint8_t> heard;
    std::vector<std::uint8_t> piece(1024 * channels * sizeof(std::int16_t));
    while (heard.size() / piece.size() * 1024 < static_cast<std::size_t>(length) + 2 * rate) {
      std::ranges::fill(piece, 0);
      music.mixInto(piece);
      heard.insert(heard.end(), piece.begin(), piece.end());
    }
    const auto period = comesRoundAfter(asSamples(heard), channels, std::lround(length), rate);
    EXPECT_NEAR(static_cast<double>(period), length, 0.002 * format.rate);
  }
}

INSTANTIATE_TEST_SUITE_P(SoundFormats, AtTheDevicesFormat,
                         testing::Combine(testing::Values(1, 2, 3, 6, 8), testing::Values(22050, 44100, 48000)),
                         [](const auto& format) {
                           return std::to_string(std::get<0>(format.param)) + "Channels" +
                                  std::to_string(std::get<1>(format.param)) + "Hz";
                         });

// Where the device's rate is the file's, in two channels, the samples are those that the file holds, untouched.
TEST(SoundFormats, AtTheFilesOwnRateASoundIsItsOwnSamples) {
  for (const Source& source : sourcesOf(kEffect)) {
    SCOPED_TRACE(source.file.filename());
    EXPECT_EQ(decodedWhole(readFile(source.file).value(), {source.rate, 2}), plainlyDecoded(source.file));
  }
}

// Frames after the length that the info frame states, another sound's here, are not decoded.
TEST(SoundFormats, ASoundEndsWhereItsInfoFrameSays) {
  constexpr std::size_t kInfoFrame = 417;  // which says how long the sound is, and holds none of it
  const std::string sound = readFile(fs::path(PELMORA_ASSETS) / "Mop sweep.mp3").value();
  const std::string more = readFile(fs::path(PELMORA_ASSETS) / "Tap Button.mp3").value().substr(kInfoFrame);
  EXPECT_EQ(decodedWhole(sound + more, {}), decodedWhole(sound, {}));
}

// The home tune with its info frame cut to `samples` of a loud stretch: four frames, less what its encoder's tag says
// it padded at each end.
std::string cutTo(std::size_t samples) {
  std::string tune = readFile(kTune).value();
  constexpr std::size_t kFrames = 4, kSkipped = 1164;
  const std::size_t padded = kFrames * 1152 - kSkipped - samples;
  tune.replace(tune.find("Xing") + 8, 4, std::string{'\0', '\0', '\0', static_cast<char>(kFrames)});
  const char gaps[] = {static_cast<char>(kSkipped >> 4), static_cast<char>((kSkipped & 15) << 4 | padded >> 8),
                       static_cast<char>(padded & 0xff)};
  tune.replace(tune.find("LAME") + 21, 3, gaps, 3);
  return tune;
}

// A tune of a sample or two is too short to loop: it plays once and then is silent, and the mixer stays on time.
TEST(SoundFormats, ATuneOfASampleOrTwoPlaysOnceAndKeepsTheMixerOnTime) {
  for (const std::size_t samples : {1, 2}) {
    SCOPED_TRACE(samples);
    const std::string tune = cutTo(samples);
    ASSERT_EQ(decodedWhole(tune, {}).size(), 2 * samples);
    desktop::Mp3Loop music(tune, {});
    std::vector<std::uint8_t> piece(4096);  // the mixer's 1024 sample frames of two channels
    std::size_t sounding = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 43; ++i) {  // a second
      std::ranges::fill(piece, 0);
      music.mixInto(piece);
      sounding += static_cast<std::size_t>(std::ranges::count_if(asSamples(piece), [](auto sample) { return sample; }));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_LE(sounding, 2 * samples);
  }
}

// From the first sample that is not silent to the last.
std::vector<std::int16_t> sounding(const std::vector<std::int16_t>& samples) {
  const auto first = std::ranges::find_if(samples, [](auto sample) { return sample; });
  const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(), [](auto sample) { return sample; });
  return first < last.base() ? std::vector(first, last.base()) : std::vector<std::int16_t>{};
}

// On SDL's dummy driver, through a card of another format: the mixer plays an effect as decoded for the card, for as
// long as it sounds.
TEST(SoundFormats, OnACardOfAnotherFormatTheMixerPlaysAnEffectToItsEnd) {
  using namespace std::chrono_literals;
  const fs::path effect = fs::path(PELMORA_ASSETS) / "Mop sweep.mp3";
  const std::string bytes = readFile(effect).value();
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  for (const SampleFormat format : {SampleFormat{48000, 6}, {22050, 1}, {44100, 3}, {96000, 8}}) {
    SCOPED_TRACE(std::to_string(format.channels) + " channels at " + std::to_string(format.rate) + " Hz");
    card = format;
    const auto device = desktop::openSoundDevice();
    card.reset();
    Mix_SetPostMix(hear, nullptr);
    ASSERT_TRUE(device->playEffect(1, effect, false));
    while (Mix_Playing(-1)) std::this_thread::sleep_for(5ms);
    // The mix that ended the effect may not have reached the device yet.
    for (const int after = heard.mixes + 2; heard.mixes < after;) std::this_thread::sleep_for(5ms);
    Mix_SetPostMix(nullptr, nullptr);
    const auto played = sounding(std::exchange(heard.samples, {}));
    const auto seconds = [](const auto& samples, SampleFormat format) {
      return static_cast<double>(samples.size()) / format.channels / format.rate;
    };
    EXPECT_NEAR(seconds(played, format), seconds(sounding(decodedWhole(bytes, {})), {}), 0.002);
    EXPECT_TRUE(played == sounding(decodedWhole(bytes, format)));
  }
}

}  // namespace
