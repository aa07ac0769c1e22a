// Texts as UTF-8: mending one that is not, and counting its letters.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct MendedText {
  std::string text;
  int replaced;  // bad sequences
};

// The text with each sequence of bytes in it that is no UTF-8 replaced by one '?', a letter that every font of the
// game draws. A bad sequence is the longest start of a letter that the bytes hold, or else one byte; overlong forms,
// surrogates and letters beyond U+10FFFF are bad.
MendedText asUtf8(std::string_view text);

// Where the letter after the first `letters` of a UTF-8 text begins.
std::size_t bytesOf(std::string_view utf8, int letters);

}  // namespace engine
