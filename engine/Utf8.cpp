#include "engine/Utf8.h"

namespace engine {
namespace {

// The bytes at the start of `text` that make one letter (`whole`), or else the one bad sequence there.
struct Sequence {
  std::size_t length;
  bool whole;
};

Sequence firstSequence(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t needed = lead < 0x80   ? 1
                             : lead < 0xc2 ? 0
                             : lead < 0xe0 ? 2
                             : lead < 0xf0 ? 3
                             : lead < 0xf5 ? 4
                                           : 0;
  if (needed == 0) return {1, false};
  // After these leads the second byte's range is narrower, which rules out the overlong and the out of range; any
  // later byte is from 80 to BF.
  unsigned char low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
  unsigned char high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
  std::size_t length = 1;
  for (; length < needed && length < text.size(); ++length, low = 0x80, high = 0xbf) {
    const auto next = static_cast<unsigned char>(text[length]);
    if (next < low || next > high) break;
  }
  return {length, length == needed};
}

}  // namespace

MendedText asUtf8(std::string_view text) {
  MendedText mended{"", 0};
  for (std::size_t at = 0; at < text.size();) {
    const auto [length, whole] = firstSequence(text.substr(at));
    if (whole) {
      mended.text.append(text.substr(at, length));
    } else {
      mended.text += '?';
      ++mended.replaced;
    }
    at += length;
  }
  return mended;
}

std::size_t bytesOf(std::string_view utf8, int letters) {
  std::size_t end = 0;
  for (; end < utf8.size(); ++end) {
    const bool beginsALetter = (utf8[end] & 0xc0) != 0x80;
    if (beginsALetter && letters-- == 0) break;
  }
  return end;
}

}  // namespace engine
