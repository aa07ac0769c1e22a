// The decoder at every format that SDL may give a device: each sound to its end and in the channels that it should
// reach, and the music round again at its own length, whatever the file's rate; the file's own samples where the rates
// agree; and a damaged tune that costs no more than a good one.
#include <dlfcn.h>
#include <mpg123.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "platform/desktop/Mp3Decoder.h"
#include "platform/desktop/SdlSound.h"
#include "tests/support/Basics.h"
#include "tests/support/Samples.h"
#include "tests/support/SoundCard.h"

// The decoder library's reads, counted down from what a test allows; one past that throws, so that a decoder that reads
// for ever fails its test at once. So a test bounds the decoder's work, and not the time that a busy machine gives it.
namespace {
std::atomic<long> readsLeft = std::numeric_limits<long>::max();
}  // namespace

extern "C" int mpg123_read(mpg123_handle* decoder, void* samples, std::size_t bytes, std::size_t* done) {
  static const auto read = reinterpret_cast<decltype(&mpg123_read)>(dlsym(RTLD_NEXT, "mpg123_read"));
  if (readsLeft-- <= 0) throw std::length_error("the decoder has read more than the test allows");
  return read(decoder, samples, bytes, done);
}

namespace {

namespace fs = std::filesystem;
using desktop::SampleFormat;

// Allows the decoder so many reads while it lasts, and any number after.
struct DecoderReads {
  explicit DecoderReads(long reads) { readsLeft = reads; }
  DecoderReads(const DecoderReads&) = delete;
  DecoderReads& operator=(const DecoderReads&) = delete;
  ~DecoderReads() { readsLeft = std::numeric_limits<long>::max(); }
};

constexpr int kBakedRate = 44100;
const fs::path kTune = fs::path(PELMORA_ASSETS) / "main screen.mp3";  // the home screen's, of 32 s
const fs::path kEffect = fs::path(PELMORA_ASSETS) / "003.mp3";        // the longest effect, 6.4 s

std::vector<std::int16_t> decodedWhole(std::string_view bytes, SampleFormat format) {
  return asSamples(desktop::decodeWhole(bytes, format, std::size_t{1} << 30).samples);
}

// A sound as the decoder library gives it from its file up to its end or its first error, in two channels at the
// file's rate, with nothing between.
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
  static std::map<fs::path, std::vector<Source>> made;
  if (!made.contains(baked)) {
    const std::string name = baked.stem().string() + " at 48 kHz.mp3";
    made[baked] = {
        {baked, kBakedRate},
        {makeFixture(name, "lame --quiet --mp3input --resample 48 '" + baked.string() + "' '" + name + "'"), 48000}};
  }
  return made[baked];
}

// A tone on the left alone, 0.3 s of A at half scale in the baked format, with the right exactly silent: the game's
// own sounds are all mono.
const fs::path& leftTone() {
  static const fs::path file =
      makeFixture("left.mp3",
                  "sox -D -n -r 44100 -c 2 -b 16 left.wav synth 0.3 sine 440 vol 0.5 remix 1 0 && "
                  "lame --quiet -m s left.wav left.mp3");
  return file;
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
// included.
TEST_P(AtTheDevicesFormat, AnEffectDecodesToItsEnd) {
  for (const Source& source : sourcesOf(kEffect)) {
    SCOPED_TRACE(source.file.filename());
    const std::string bytes = readFile(source.file).value();
    const auto samples = decodedWhole(bytes, format);
    EXPECT_NEAR(static_cast<double>(samples.size() / channels), lengthOf(source), 1.0);
  }
}

// A sound on the left alone is heard on the device's first channel alone: at its level where there are two or more,
// at half of it where there is one, with every other channel silent. Its left at the device's rate is that of two
// channels there, which at the file's own rate are the samples that the file holds.
TEST_P(AtTheDevicesFormat, ASoundOnTheLeftIsHeardOnTheFirstChannelAlone) {
  const std::string bytes = readFile(leftTone()).value();
  const auto stereo = decodedWhole(bytes, {format.rate, 2});
  std::vector<std::int16_t> heard;
  for (std::size_t at = 0; at < stereo.size(); at += 2) {
    heard.push_back(format.channels == 1 ? static_cast<std::int16_t>(stereo[at] / 2) : stereo[at]);
    heard.insert(heard.end(), channels - 1, 0);
  }
  ASSERT_THAT(heard, Contains(Not(0)));
  EXPECT_EQ(decodedWhole(bytes, format), heard);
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
  std::vector<Source> sources = sourcesOf(kEffect);
  sources.push_back({leftTone(), kBakedRate});
  for (const Source& source : sources) {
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

// The home tune with its info frame cut to `samples` of a loud stretch: four frames and as many more as the samples
// fill, less what its encoder's tag says it padded at each end.
std::string cutTo(std::size_t samples) {
  std::string tune = readFile(kTune).value();
  constexpr std::size_t kFrame = 1152, kSkipped = 1164;
  const std::size_t frames = 4 + samples / kFrame, padded = frames * kFrame - kSkipped - samples;
  tune.replace(tune.find("Xing") + 8, 4, std::string{'\0', '\0', '\0', static_cast<char>(frames)});
  const char gaps[] = {static_cast<char>(kSkipped >> 4), static_cast<char>((kSkipped & 15) << 4 | padded >> 8),
                       static_cast<char>(padded & 0xff)};
  tune.replace(tune.find("LAME") + 21, 3, gaps, 3);
  return tune;
}

// A second of the music, read as the mixer reads it, 1024 sample frames of two channels at a time, with the decoder's
// reads bounded. A read gives no more than a frame of the file, 1152 sample frames, and a piece may end within one: so
// the second takes some 44 reads and 39 more, and the start of each pass of a loop a few. The bound is twice that,
// which a decoder that started its file again every few samples, or read on for ever at an error, passes by far.
std::vector<std::int16_t> aSecondOf(const std::string& tune) {
  constexpr long kPieces = kBakedRate / 1024 + 1, kFrames = kBakedRate / 1152 + 1;
  const DecoderReads allowed(2 * (kPieces + kFrames));
  desktop::Mp3Loop music(tune, {});
  std::vector<std::uint8_t> piece(4096);
  std::vector<std::int16_t> heard;
  while (heard.size() < 2 * kBakedRate) {
    std::ranges::fill(piece, 0);
    music.mixInto(piece);
    const auto samples = asSamples(piece);
    heard.insert(heard.end(), samples.begin(), samples.end());
  }
  return heard;
}

// A pass of the music as many times as `length` holds, or once and then silence.
std::vector<std::int16_t> heardOf(const std::vector<std::int16_t>& pass, bool loops, std::size_t length) {
  std::vector<std::int16_t> heard = pass;
  while (loops && heard.size() < length) heard.insert(heard.end(), pass.begin(), pass.end());
  heard.resize(length);
  return heard;
}

// A tune shorter than a tenth of a second is too short to loop: it plays once and then is silent. One of a tenth loops.
// Either way the decoder reads few enough times to keep the mixer on time.
TEST(SoundFormats, ATuneLoopsFromATenthOfASecondAndAShorterOnePlaysOnceOnTime) {
  constexpr std::size_t kTenth = kBakedRate / 10;
  const struct {
    std::size_t samples;
    bool loops;
  } tunes[] = {{1, false}, {2, false}, {kTenth - 1, false}, {kTenth, true}};
  for (const auto& [samples, loops] : tunes) {
    SCOPED_TRACE(samples);
    const std::string tune = cutTo(samples);
    const auto once = decodedWhole(tune, {});
    ASSERT_EQ(once.size(), 2 * samples);
    ASSERT_THAT(once, Contains(Not(0)));
    const auto heard = aSecondOf(tune);
    EXPECT_EQ(heard, heardOf(once, loops, heard.size()));
  }
}

// The home tune with a hole of 2 KiB of zeros half a second in, as a damaged copy might hold: more than the decoder
// library searches for the next frame, so that it gives an error there, and then decodes on from the frames after the
// hole.
std::string withAHole() { return readFile(kTune).value().insert(6000, 2048, '\0'); }

// A sound with an error in mid-stream ends there: it is the samples before the error, and as music it loops them, in
// few enough reads to keep the mixer on time.
TEST(SoundFormats, ASoundEndsAtAnErrorInMidStream) {
  const fs::path file = fixtures() / "holed.mp3";
  writeFile(file, withAHole());
  const auto beforeTheError = plainlyDecoded(file);
  ASSERT_NEAR(static_cast<double>(beforeTheError.size()) / 2 / kBakedRate, 0.5, 0.1);
  const std::string bytes = readFile(file).value();
  EXPECT_EQ(decodedWhole(bytes, {}), beforeTheError);
  const auto heard = aSecondOf(bytes);
  EXPECT_EQ(heard, heardOf(beforeTheError, true, heard.size()));
}

// A decoder for a device of no channels, or of more than SDL gives one, yields no samples.
TEST(SoundFormats, ASoundYieldsNothingForNoChannelsOrMoreThanADeviceHas) {
  const std::string bytes = readFile(kEffect).value();
  for (const int channels : {0, 9}) {
    SCOPED_TRACE(channels);
    const SampleFormat format{kBakedRate, channels};
    EXPECT_THAT(decodedWhole(bytes, format), IsEmpty());
    std::vector<std::uint8_t> piece(4096);
    desktop::Mp3Loop(bytes, format).mixInto(piece);
    EXPECT_THAT(piece, testing::Each(0));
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
  const fs::path effect = fs::path(PELMORA_ASSETS) / "Mop sweep.mp3";
  const std::string bytes = readFile(effect).value();
  for (const SampleFormat format : {SampleFormat{48000, 6}, {22050, 1}, {44100, 3}, {96000, 8}}) {
    SCOPED_TRACE(std::to_string(format.channels) + " channels at " + std::to_string(format.rate) + " Hz");
    DeviceOnACard sound(format);
    ASSERT_TRUE(sound.device->playEffect(1, effect, false));
    const auto played = sounding(sound.untilEffectsEnd());
    const auto seconds = [](const auto& samples, SampleFormat format) {
      return static_cast<double>(samples.size()) / format.channels / format.rate;
    };
    EXPECT_NEAR(seconds(played, format), seconds(sounding(decodedWhole(bytes, {})), {}), 0.002);
    EXPECT_TRUE(played == sounding(decodedWhole(bytes, format)));
  }
}

}  // namespace
