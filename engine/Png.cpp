/*
 * Walks a PNG's chunks in order and checks each one's length and checksum before using its
 * contents. The header gives the pixels, a text chunk may override the design size, and only
 * reaching the end chunk yields a result.
 */
#include "engine/Png.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/Platform.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr auto kSignature = "\x89PNG\r\n\x1a\n"sv;
// The sv suffix counts the closing NUL, which ends the keyword, so a longer keyword with this
// beginning does not match.
constexpr auto kSizeText = "tEXtDesignSize\0"sv;
constexpr std::size_t kWord = 4;

constexpr auto kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    table[byte] = byte;
    for (int bit = 0; bit < 8; ++bit) table[byte] = (table[byte] >> 1) ^ ((table[byte] & 1) ? 0xedb88320 : 0);
  }
  return table;
}();

std::uint32_t crc(std::string_view bytes) {
  std::uint32_t sum = UINT32_MAX;
  for (const unsigned char byte : bytes) sum = kCrcTable[(sum ^ byte) & 0xff] ^ (sum >> 8);
  return ~sum;
}

// Big-endian: 00 00 01 00 gives 256. The caller makes sure that four bytes are there.
std::uint32_t word(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes.substr(offset, kWord)) value = value << 8 | byte;
  return value;
}

bool isAboveZero(Size size) { return size.width > 0 && size.height > 0; }

// Two numbers and nothing after them, each above 0 and no longer than a picture's side. A number beyond a float fails
// the stream.
std::optional<Size> designSizeOf(std::string_view text) {
  Size size;
  std::istringstream stream{std::string(text)};
  // Reading the second number must itself hit the end: "200 100" passes, while a trailing space
  // leaves eof unset and is refused.
  const bool read = stream >> size.width >> size.height && stream.eof();
  return read && isAboveZero(size) && std::max(size.width, size.height) <= Graphics::kLargestSide ? std::optional(size)
                                                                                                  : std::nullopt;
}

}  // namespace

std::optional<PngSize> sizeOfPng(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  bytes.remove_prefix(kSignature.size());
  PngSize size;
  // The header comes first and once: what a decoder would allocate is what is checked here.
  for (bool first = true; bytes.size() >= 3 * kWord && word(bytes, 0) <= bytes.size() - 3 * kWord; first = false) {
    // The type and the data, which the checksum covers, without the length before them. For 13
    // bytes of data the chunk is 17 long, its checksum lies at offset 21, and 25 bytes are removed
    // below.
    const std::string_view chunk = bytes.substr(kWord, kWord + word(bytes, 0));
    if (crc(chunk) != word(bytes, kWord + chunk.size()) || chunk.starts_with("IHDR") != first) break;
    if (first && chunk.size() >= 3 * kWord) {
      size.pixels = size.design = {static_cast<float>(word(chunk, kWord)), static_cast<float>(word(chunk, 2 * kWord))};
    } else if (chunk.starts_with(kSizeText)) {
      const auto design = designSizeOf(chunk.substr(kSizeText.size()));
      if (!design) return std::nullopt;
      size.design = *design;
    } else if (chunk == "IEND") {
      return isAboveZero(size.pixels) ? std::optional(size) : std::nullopt;
    }
    bytes.remove_prefix(chunk.size() + 2 * kWord);
  }
  return std::nullopt;
}

}  // namespace engine
