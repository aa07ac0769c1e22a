// SDL's mixer takes an MP3 file for an effect only if it starts as one, cuts the tags from its ends, and hands the rest
// to libmpg123. The decoder, set up as the mixer sets it up, then judges: a file is played if it yields sound before
// any error. Each step below does what the mixer's does, so that a run without a sound device refuses the same files.
#include <mpg123.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/desktop/SdlSound.h"

namespace desktop {
namespace {

std::uint8_t byteAt(std::string_view bytes, std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); }

std::uint32_t littleEndian(std::string_view bytes, std::size_t i) {
  return byteAt(bytes, i) | byteAt(bytes, i + 1) << 8 | byteAt(bytes, i + 2) << 16 |
         std::uint32_t{byteAt(bytes, i + 3)} << 24;
}

// Of the bytes from `i` on, most significant first, each adding `bits` bits. The mixer reads a synchsafe number, of 7,
// without masking the eighth bit.
std::size_t bigEndian(std::string_view bytes, std::size_t i, int bits) {
  std::size_t number = 0;
  for (std::size_t end = i + 4; i < end; ++i) number = number << bits | byteAt(bytes, i);
  return number;
}

// An ID3 tag or a frame of layer III, in any version.
bool startsAsMp3(std::string_view bytes) {
  return bytes.starts_with("ID3") ||
         (bytes.size() >= 2 && byteAt(bytes, 0) == 0xff && (byteAt(bytes, 1) & 0xe6) == 0xe2);
}

constexpr std::size_t kId3Header = 10;

// Where the frames of a leading ID3 tag of version 2.3 or 2.4 lie as the mixer reads them, if it reads them.
struct Id3Frames {
  std::uint8_t version;
  std::size_t first, end;
};

std::optional<Id3Frames> leadingId3Frames(std::string_view bytes) {
  constexpr std::size_t kExtendedHeader = 14;
  constexpr std::uint8_t kFooter = 0x10, kExtended = 0x40;
  const std::size_t length = bytes.size();
  if (length < kId3Header || !bytes.starts_with("ID3") || byteAt(bytes, 3) == 0xff || byteAt(bytes, 4) == 0xff ||
      std::ranges::any_of(bytes.substr(6, 4), [](char byte) { return byte & 0x80; })) {
    return {};
  }
  const std::uint8_t version = byteAt(bytes, 3), flags = byteAt(bytes, 5);
  const std::size_t size = bigEndian(bytes, 6, 7), footer = flags & kFooter ? kId3Header : 0;
  if (kId3Header + size + footer >= length || (version != 3 && version != 4)) return {};
  std::size_t frames = kId3Header;
  if (flags & kExtended && length >= kExtendedHeader) {
    if (const std::size_t extended = bigEndian(bytes, kId3Header, 7)) frames = extended + kExtendedHeader;
  }
  const std::size_t first = std::min(frames, length);
  if (size + first > length) return {};
  return Id3Frames{version, first, frames + size + footer};
}

// The mixer reads a leading ID3 tag of version 2.3 or 2.4 for itself, each frame into a buffer of 1 KiB. It then
// decodes a title, artist, album or copyright from that buffer by the size that the frame states rather than by what
// it read. So a frame that states more than the buffer holds and runs past its tag makes the mixer read past the
// buffer, and crash once that runs off the stack; one that fits in its tag is read whole. The fourth encoding is copied
// only up to its first zero, the mixer drops those it does not know, and it copies the frames of version 2.2 by what it
// read, so none of those is harmed. The walk is the mixer's, odd steps and all (a long frame is skipped from its start
// rather than its body's), so that just these files are refused.
bool overrunsATextBuffer(std::string_view bytes) {
  using namespace std::literals;
  constexpr std::size_t kBuffer = 1024;
  constexpr std::array kTexts{"TIT2"sv, "TPE1"sv, "TALB"sv, "TCOP"sv};
  constexpr std::uint8_t kLastCopiedBySize = 2;
  const auto frames = leadingId3Frames(bytes);
  if (!frames) return false;
  const std::size_t length = bytes.size();
  std::size_t at = frames->first;
  while (at < frames->end && length - at >= kId3Header && bytes.substr(at, 4) != "\0\0\0\0"sv) {
    const std::string_view name = bytes.substr(at, 4);
    const std::size_t stated = bigEndian(bytes, at + 4, frames->version == 4 ? 7 : 8), body = at + kId3Header;
    if (std::ranges::find(kTexts, name) != kTexts.end() && stated > kBuffer && body + stated > frames->end &&
        body < length && byteAt(bytes, body) <= kLastCopiedBySize) {
      return true;
    }
    at = stated >= kBuffer ? std::min(at + stated, length) : body + std::min(stated, length - body);
  }
  return false;
}

// The three kinds of tag that may end a file, by how long each is there: 0 if there is none, empty if it is damaged.
std::size_t id3v1Length(std::string_view bytes) {
  constexpr std::size_t kLength = 128;
  return bytes.size() >= kLength && bytes.substr(bytes.size() - kLength).starts_with("TAG") ? kLength : 0;
}

std::optional<std::size_t> apeLength(std::string_view bytes) {
  constexpr std::size_t kFooter = 32;
  if (bytes.size() < kFooter) return 0;
  const std::string_view footer = bytes.substr(bytes.size() - kFooter);
  const std::uint32_t version = littleEndian(footer, 8);
  const bool reservedClear = littleEndian(footer, 24) == 0 && littleEndian(footer, 28) == 0;
  if (!footer.starts_with("APETAGEX") || (version != 1000 && version != 2000) || !reservedClear) return 0;
  const bool header = version == 2000 && (littleEndian(footer, 20) & 0x80000000u);
  const std::size_t length = littleEndian(footer, 12) + (header ? kFooter : 0);
  if (length >= bytes.size()) return {};
  return length;
}

// As the C library reads a number: after any white space, an optional sign and digits, up to whatever else.
long leadingNumber(std::string_view text) {
  const std::size_t start = std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size());
  text.remove_prefix(start);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  long number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return negative ? -number : number;
}

std::optional<std::size_t> lyricsLength(std::string_view bytes) {
  constexpr std::size_t kEnd = 15;  // in version 2, six digits of length before the end marker
  constexpr std::size_t kMarker = 9;
  constexpr std::string_view kBegin = "LYRICSBEGIN";
  if (bytes.size() < kEnd) return 0;
  const std::string_view end = bytes.substr(bytes.size() - kEnd);
  if (end.ends_with("LYRICS200")) {
    const long length = leadingNumber(end.substr(0, kEnd - kMarker)) + static_cast<long>(kEnd);
    if (length < static_cast<long>(kEnd) || length >= static_cast<long>(bytes.size()) ||
        !bytes.substr(bytes.size() - static_cast<std::size_t>(length)).starts_with(kBegin)) {
      return {};
    }
    return length;
  }
  if (!end.ends_with("LYRICSEND")) return 0;
  // Version 1 names no length: its start is the first found in the last 5109 bytes.
  constexpr std::size_t kFewest = 20, kWindow = 5109;
  if (bytes.size() < kFewest) return {};
  const std::size_t from = bytes.size() - std::min(bytes.size(), kWindow);
  const std::size_t begin = bytes.substr(0, bytes.size() - kMarker).find(kBegin, from);
  if (begin == std::string_view::npos) return {};
  return bytes.size() - begin;
}

// What is left for the decoder once the tags at the end are cut, or nothing if a tag is damaged. Each of the last
// two is cut once at most, in whatever order they lie.
std::optional<std::string_view> withoutTrailingTags(std::string_view bytes) {
  bytes.remove_suffix(id3v1Length(bytes));
  constexpr std::array kTags{lyricsLength, apeLength};
  std::array<bool, kTags.size()> cut{};
  for (bool found = true; found;) {
    found = false;
    for (std::size_t tag = 0; tag < kTags.size() && !found; ++tag) {
      if (cut[tag]) continue;
      const auto length = kTags[tag](bytes);
      if (!length) return {};
      bytes.remove_suffix(*length);
      cut[tag] = found = *length > 0;
    }
  }
  if (bytes.empty()) return {};
  return bytes;
}

// The file as the decoder reads it: from memory, and able to seek, as the mixer's is.
struct Reader {
  std::string_view bytes;
  off_t at = 0;

  static mpg123_ssize_t read(void* handle, void* buffer, std::size_t count) {
    auto& reader = *static_cast<Reader*>(handle);
    count = std::min(count, reader.bytes.size() - static_cast<std::size_t>(reader.at));
    std::memcpy(buffer, reader.bytes.data() + reader.at, count);
    reader.at += static_cast<off_t>(count);
    return static_cast<mpg123_ssize_t>(count);
  }
  static off_t seek(void* handle, off_t offset, int whence) {
    auto& reader = *static_cast<Reader*>(handle);
    const off_t from = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? reader.at
                                            : static_cast<off_t>(reader.bytes.size());
    if (from + offset < 0 || from + offset > static_cast<off_t>(reader.bytes.size())) return -1;
    return reader.at = from + offset;
  }
};

bool yieldsSound(std::string_view bytes) {
  const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
  Reader reader{bytes};
  if (!decoder || mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0) != MPG123_OK ||
      mpg123_replace_reader_handle(decoder.get(), Reader::read, Reader::seek, nullptr) != MPG123_OK ||
      mpg123_open_handle(decoder.get(), &reader) != MPG123_OK) {
    return false;
  }
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK) return false;
  // In pieces of the size that the mixer reads: what comes with an error is dropped, what comes with the end is kept.
  std::array<unsigned char, 4096> piece;
  for (;;) {
    std::size_t done = 0;
    const int result = mpg123_read(decoder.get(), piece.data(), piece.size(), &done);
    if (result != MPG123_OK && result != MPG123_NEW_FORMAT) return result == MPG123_DONE && done > 0;
    if (done > 0) return true;
  }
}

}  // namespace

bool mixerPlays(std::string_view bytes) {
  if (!startsAsMp3(bytes) || overrunsATextBuffer(bytes)) return false;
  const auto sound = withoutTrailingTags(bytes);
  return sound && yieldsSound(*sound);
}

}  // namespace desktop
