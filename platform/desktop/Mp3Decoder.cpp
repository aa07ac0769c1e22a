#include "platform/desktop/Mp3Decoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace desktop {
namespace {

// As many channels as SDL may give a device, and a sample of each.
constexpr int kMostChannels = 8;
constexpr std::size_t kLargestSampleFrame = kMostChannels * sizeof(std::int16_t);

// Tags are skipped by their stated size, unread; mono comes as stereo; and no frame may change the format that the
// first one set, or go on past the length that an info frame states.
constexpr long kFlags =
    MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2 | MPG123_FORCE_STEREO | MPG123_NO_FRANKENSTEIN;

// The shortest pass of a loop that plays again, in sample frames at `rate`: a tenth of a second. A shorter one, looped,
// would cost a decoder every few samples, so it plays once.
std::size_t shortestLoop(long rate) { return static_cast<std::size_t>(rate / 10); }

// Samples of two channels into `samples` at `channels`: the two averaged for one, or else the first two and the others
// silent.
void spread(std::span<const std::int16_t> stereo, std::span<std::uint8_t> samples, int channels) {
  const std::size_t frameBytes = static_cast<std::size_t>(channels) * sizeof(std::int16_t);
  std::array<std::int16_t, kMostChannels> frame{};
  for (std::size_t at = 0; 2 * at < stereo.size(); ++at) {
    const std::int16_t left = stereo[2 * at], right = stereo[2 * at + 1];
    frame[0] = channels == 1 ? static_cast<std::int16_t>((left + right) / 2) : left;
    frame[1] = right;
    std::memcpy(samples.data() + at * frameBytes, frame.data(), frameBytes);
  }
}

}  // namespace

Mp3Decoder::Mp3Decoder(std::string_view bytes, SampleFormat format, bool loops)
    : bytes_(bytes),
      channels_(format.channels),
      loops_(loops),
      decoder_(mpg123_new(nullptr, nullptr), mpg123_delete),
      resampler_(nullptr, soxr_delete) {
  ended_ = !decoder_ || mpg123_param(decoder_.get(), MPG123_FLAGS, kFlags, 0) != MPG123_OK ||
           mpg123_format_none(decoder_.get()) != MPG123_OK ||
           mpg123_format2(decoder_.get(), 0, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
           mpg123_replace_reader_handle(decoder_.get(), readBytes, seek, nullptr) != MPG123_OK || !open();
  if (ended_ || rate_ == format.rate) return;
  // Undithered, so that a sound decodes to the same samples every time.
  soxr_io_spec_t samples = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
  samples.flags |= SOXR_NO_DITHER;
  const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
  soxr_error_t error = nullptr;
  resampler_.reset(soxr_create(static_cast<double>(rate_), format.rate, 2, &error, &samples, &quality, nullptr));
  ended_ = error || soxr_set_input_fn(resampler_.get(), supply, this, frame_.size() / 2);
}

mpg123_ssize_t Mp3Decoder::readBytes(void* decoder, void* buffer, std::size_t count) {
  auto& self = *static_cast<Mp3Decoder*>(decoder);
  count = std::min(count, self.bytes_.size() - static_cast<std::size_t>(self.at_));
  std::memcpy(buffer, self.bytes_.data() + self.at_, count);
  self.at_ += static_cast<off_t>(count);
  return static_cast<mpg123_ssize_t>(count);
}

off_t Mp3Decoder::seek(void* decoder, off_t offset, int whence) {
  auto& self = *static_cast<Mp3Decoder*>(decoder);
  const auto size = static_cast<off_t>(self.bytes_.size());
  const off_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.at_ : size;
  if (from + offset < 0 || from + offset > size) return -1;
  return self.at_ = from + offset;
}

// The resampler's source. No samples, given with a place, tell it that the sound has ended, so that it gives the
// samples it holds back.
std::size_t Mp3Decoder::supply(void* decoder, soxr_in_t* samples, std::size_t most) {
  auto& self = *static_cast<Mp3Decoder*>(decoder);
  *samples = self.frame_.data();
  return self.decoded(most).size() / 2;
}

// The file from its start, for the first pass or the next.
bool Mp3Decoder::open() {
  at_ = 0;
  passFrames_ = 0;
  int channels = 0, encoding = 0;
  return mpg123_open_handle(decoder_.get(), this) == MPG123_OK &&
         mpg123_getformat(decoder_.get(), &rate_, &channels, &encoding) == MPG123_OK;
}

// The next samples at the file's rate, up to `most` of each channel, in `frame_`; none once the sound has ended. What
// comes with an error is kept. A loop opens its file again at its end, unless that pass was shorter than the shortest
// loop.
std::span<const std::int16_t> Mp3Decoder::decoded(std::size_t most) {
  while (!ended_) {
    std::size_t done = 0;
    const std::size_t room = std::min(2 * most, frame_.size()) * sizeof(std::int16_t);
    const int result = mpg123_read(decoder_.get(), frame_.data(), room, &done);
    const std::size_t samples = done / sizeof(std::int16_t);
    passFrames_ += samples / 2;
    if (result != MPG123_OK) ended_ = !loops_ || passFrames_ < shortestLoop(rate_) || !open();
    if (samples > 0) return std::span(frame_).first(samples);
  }
  return {};
}

// Samples of two channels at the mixer's rate, as many as `stereo` holds unless the sound ends first; says how many of
// each channel.
std::size_t Mp3Decoder::readStereo(std::span<std::int16_t> stereo) {
  std::size_t filled = 0;
  for (std::size_t got = 1; got > 0 && 2 * filled < stereo.size(); filled += got) {
    const auto rest = stereo.subspan(2 * filled);
    if (resampler_) {
      got = soxr_output(resampler_.get(), rest.data(), rest.size() / 2);
    } else {
      const auto samples = decoded(rest.size() / 2);
      std::ranges::copy(samples, rest.begin());
      got = samples.size() / 2;
    }
  }
  return filled;
}

std::size_t Mp3Decoder::read(std::span<std::uint8_t> samples) {
  if (channels_ < 1 || channels_ > kMostChannels) return 0;
  const std::size_t frameBytes = static_cast<std::size_t>(channels_) * sizeof(std::int16_t);
  stereo_.resize(samples.size() / frameBytes * 2);
  const std::size_t frames = readStereo(stereo_);
  spread(std::span(stereo_).first(2 * frames), samples, channels_);
  return frames * frameBytes;
}

bool yieldsSound(std::string_view bytes) {
  std::array<std::uint8_t, kLargestSampleFrame> first;
  return Mp3Decoder(bytes, SampleFormat{}).read(first) > 0;
}

DecodedSound decodeWhole(std::string_view bytes, SampleFormat format, std::size_t longest) {
  Mp3Decoder decoder(bytes, format);
  DecodedSound sound;
  constexpr std::size_t kPiece = 64 << 10;
  for (std::size_t got = 1; got > 0 && sound.samples.size() < longest;) {
    const std::size_t at = sound.samples.size();
    sound.samples.resize(std::min(at + kPiece, longest));
    got = decoder.read(std::span(sound.samples).subspan(at));
    sound.samples.resize(at + got);
  }
  std::array<std::uint8_t, kLargestSampleFrame> more;
  sound.cut = decoder.read(more) > 0;
  sound.samples.shrink_to_fit();
  return sound;
}

Mp3Loop::Mp3Loop(std::string bytes, SampleFormat format, int volume)
    : bytes_(std::move(bytes)),
      decoder_(bytes_, format, true),
      channels_(static_cast<std::size_t>(format.channels)),
      volume_(volume),
      level_(volume, Ramp::swingAt(format.rate)) {}

void Mp3Loop::mixInto(std::span<std::uint8_t> samples) {
  if ((paused_ || fading_) && level_.silent()) return;
  piece_.resize(samples.size() / sizeof(std::int16_t));
  const std::size_t filled =
      decoder_.read({reinterpret_cast<std::uint8_t*>(piece_.data()), piece_.size() * sizeof(std::int16_t)});
  if (filled == 0) return;
  level_.scale(std::span(piece_).first(filled / sizeof(std::int16_t)), channels_);
  SDL_MixAudioFormat(samples.data(), reinterpret_cast<const std::uint8_t*>(piece_.data()), AUDIO_S16SYS,
                     static_cast<std::uint32_t>(filled), SDL_MIX_MAXVOLUME);
}

void Mp3Loop::setVolume(int volume) {
  volume_ = volume;
  aim();
}

void Mp3Loop::setPaused(bool paused) {
  paused_ = paused;
  aim();
}

void Mp3Loop::fadeOut() {
  fading_ = true;
  aim();
}

}  // namespace desktop
