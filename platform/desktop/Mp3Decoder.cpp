#include "platform/desktop/Mp3Decoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace desktop {
namespace {

// A sample of each channel, of as many as SDL may give a device.
constexpr std::size_t kLargestSampleFrame = 8 * sizeof(std::int16_t);

// The decoder's samples are taken a frame of layer III at a time: 1152 samples of each of two channels.
constexpr std::size_t kFrameOfSamples = 1152 * 2 * sizeof(std::int16_t);

// Tags are skipped by their stated size, unread; mono comes as stereo; and no frame may change the format that the
// first one set, or go on past the length that an info frame states.
constexpr long kFlags =
    MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2 | MPG123_FORCE_STEREO | MPG123_NO_FRANKENSTEIN;

}  // namespace

Mp3Decoder::Mp3Decoder(std::string_view bytes, SampleFormat format)
    : bytes_(bytes),
      frameBytes_(static_cast<std::size_t>(format.channels) * sizeof(std::int16_t)),
      decoder_(mpg123_new(nullptr, nullptr), mpg123_delete),
      converter_(nullptr, SDL_FreeAudioStream) {
  long rate = 0;
  int channels = 0, encoding = 0;
  ended_ = !decoder_ || mpg123_param(decoder_.get(), MPG123_FLAGS, kFlags, 0) != MPG123_OK ||
           mpg123_format_none(decoder_.get()) != MPG123_OK ||
           mpg123_format2(decoder_.get(), 0, MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
           mpg123_replace_reader_handle(decoder_.get(), readBytes, seek, nullptr) != MPG123_OK ||
           mpg123_open_handle(decoder_.get(), this) != MPG123_OK ||
           mpg123_getformat(decoder_.get(), &rate, &channels, &encoding) != MPG123_OK;
  if (ended_) return;
  converter_.reset(
      SDL_NewAudioStream(AUDIO_S16SYS, channels, static_cast<int>(rate), AUDIO_S16SYS, format.channels, format.rate));
  ended_ = !converter_;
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

// One frame's samples into the converter. What comes with an error is kept, and the sound ends there.
void Mp3Decoder::decodeMore() {
  std::array<std::uint8_t, kFrameOfSamples> frame;
  std::size_t done = 0;
  const int result = mpg123_read(decoder_.get(), frame.data(), frame.size(), &done);
  ended_ = SDL_AudioStreamPut(converter_.get(), frame.data(), static_cast<int>(done)) != 0 || result != MPG123_OK;
  if (ended_) SDL_AudioStreamFlush(converter_.get());
}

std::size_t Mp3Decoder::read(std::span<std::uint8_t> samples) {
  const std::size_t wanted = samples.size() - samples.size() % frameBytes_;  // the converter gives whole frames only
  std::size_t filled = 0;
  while (converter_ && filled < wanted) {
    const int got = SDL_AudioStreamGet(converter_.get(), samples.data() + filled, static_cast<int>(wanted - filled));
    if (got > 0) {
      filled += static_cast<std::size_t>(got);
    } else if (ended_) {
      break;
    } else {
      decodeMore();
    }
  }
  return filled;
}

bool yieldsSound(std::string_view bytes) {
  std::array<std::uint8_t, kLargestSampleFrame> first;
  return Mp3Decoder(bytes, SampleFormat{}).read(first) > 0;
}

DecodedSound decodeWhole(std::string_view bytes, SampleFormat format, std::size_t longest) {
  Mp3Decoder decoder(bytes, format);
  DecodedSound sound;
  constexpr std::size_t kPiece = 64 << 10;
  for (std::size_t got = kPiece; got == kPiece && sound.samples.size() < longest;) {
    const std::size_t at = sound.samples.size();
    sound.samples.resize(std::min(at + kPiece, longest));
    got = decoder.read(std::span(sound.samples).subspan(at));
    sound.samples.resize(at + got);
  }
  std::array<std::uint8_t, kLargestSampleFrame> more;
  sound.cut = sound.samples.size() == longest && decoder.read(more) > 0;
  sound.samples.shrink_to_fit();
  return sound;
}

void Mp3Loop::mixInto(std::span<std::uint8_t> samples) {
  if (paused) return;
  piece_.resize(samples.size());
  std::size_t filled = decoder_->read(piece_);
  // At its end the sound starts again from its first sample. One that yields nothing from there has nothing to loop.
  while (filled < piece_.size()) {
    decoder_.emplace(bytes_, format_);
    const std::size_t got = decoder_->read(std::span(piece_).subspan(filled));
    if (got == 0) break;
    filled += got;
  }
  SDL_MixAudioFormat(samples.data(), piece_.data(), AUDIO_S16SYS, static_cast<std::uint32_t>(filled), volume);
}

}  // namespace desktop
