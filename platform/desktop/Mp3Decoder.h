// The one reader of sound files: an MP3 file's bytes in memory become samples in the mixer's format, so that no byte of
// a file reaches any other reader of tags or frames.
#pragma once

#include <SDL.h>
#include <mpg123.h>
#include <soxr.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/Ramp.h"

namespace desktop {

// Samples of 16 bits in the machine's byte order, of each channel in turn.
struct SampleFormat {
  int rate = 44100;  // samples of each channel a second
  int channels = 2;  // of a device, from 1 to 8: for any other count a decoder yields nothing
};

// A sound decoded a piece at a time, resampled where the file's rate is not the mixer's. It ends at the end of its
// file, at the decoder's first error, or where a frame would change its format; one that loops starts again from there
// with no gap, unless that pass lasted less than a tenth of a second. Tags are skipped unread. The bytes must outlive
// it.
class Mp3Decoder {
 public:
  Mp3Decoder(std::string_view bytes, SampleFormat format, bool loops = false);
  Mp3Decoder(Mp3Decoder&&) = delete;  // the decoder reads through its address

  // Fills `samples` from the start with whole sample frames, wholly unless the sound ends first, and says how many
  // bytes it filled.
  std::size_t read(std::span<std::uint8_t> samples);

 private:
  static mpg123_ssize_t readBytes(void* decoder, void* buffer, std::size_t count);
  static off_t seek(void* decoder, off_t offset, int whence);
  static std::size_t supply(void* decoder, soxr_in_t* samples, std::size_t most);
  bool open();
  std::span<const std::int16_t> decoded(std::size_t most);
  std::size_t readStereo(std::span<std::int16_t> stereo);

  std::string_view bytes_;
  off_t at_ = 0;  // the decoder's place in `bytes_`
  int channels_;  // of the samples read
  bool loops_;
  long rate_ = 0;               // the file's samples of each channel a second
  std::size_t passFrames_ = 0;  // sample frames decoded since the file was last opened
  std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder_;
  // From the file's rate to the mixer's, across every pass of a loop; none where the two are the same.
  std::unique_ptr<soxr, void (*)(soxr_t)> resampler_;
  std::array<std::int16_t, 1152 * 2> frame_;  // a frame of layer III, of two channels
  std::vector<std::int16_t> stereo_;          // of the last read, before its channels are spread
  bool ended_ = false;
};

// The one judge of a sound file, for every program: it is a sound if some samples decode before any error.
bool yieldsSound(std::string_view bytes);

// All of a sound's samples, up to `longest` bytes of them; `cut` says whether more followed.
struct DecodedSound {
  std::vector<std::uint8_t> samples;
  bool cut = false;
};
DecodedSound decodeWhole(std::string_view bytes, SampleFormat format, std::size_t longest);

// Music: a sound that starts again at its end, with no gap between, for as long as it is read. Its level moves to a new
// volume, a pause or a fade-out over a few ms, sample by sample, so that no change steps its wave. It is read on the
// mixer's thread, and set on another only while the mixer is kept from it.
class Mp3Loop {
 public:
  // At `volume`, from 0 to SDL_MIX_MAXVOLUME, from its first sample.
  Mp3Loop(std::string bytes, SampleFormat format, int volume = SDL_MIX_MAXVOLUME);
  Mp3Loop(Mp3Loop&&) = delete;  // its decoder reads its bytes where they are

  // Mixes the next samples into `samples` at its level; a sound that yields none stays silent. Once paused or faded out
  // to silence, it reads none.
  void mixInto(std::span<std::uint8_t> samples);

  void setVolume(int volume);
  // Paused, it falls to silence and then stays where it is; resumed, it goes on from there, rising from silence.
  void setPaused(bool paused);
  // For good: it falls to silence, and is then over.
  void fadeOut();
  bool over() const { return fading_ && level_.silent(); }

 private:
  void aim() { level_.set(paused_ || fading_ ? 0 : volume_); }

  std::string bytes_;
  Mp3Decoder decoder_;
  std::size_t channels_;
  int volume_;
  bool paused_ = false;
  bool fading_ = false;
  Ramp level_;
  std::vector<std::int16_t> piece_;
};

}  // namespace desktop
