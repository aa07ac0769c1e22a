#include "engine/Audio.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::string_view kUndecodable = "not a playable MP3 file";

std::uint8_t byteAt(std::string_view bytes, std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); }

// The ID3 tag that may lead the file: a ten-byte header whose size is in seven-bit bytes, and an optional footer.
std::size_t tagLength(std::string_view bytes) {
  constexpr std::size_t kHeader = 10;
  if (!bytes.starts_with("ID3") || bytes.size() < kHeader) return 0;
  std::size_t size = 0;
  for (std::size_t i = 6; i < kHeader; ++i) {
    if (byteAt(bytes, i) & 0x80) return 0;
    size = size << 7 | byteAt(bytes, i);
  }
  const bool footer = byteAt(bytes, 5) & 0x10;
  return kHeader + size + (footer ? kHeader : 0);
}

// An MPEG audio frame's four-byte header.
struct FrameHeader {
  int version;  // 3 for MPEG 1, 2 for MPEG 2, 0 for MPEG 2.5
  int layer;
  int bitrateIndex;
  int rateIndex;
  bool padded;
  bool mono;
  bool checked;  // a sum follows the header

  static std::optional<FrameHeader> at(std::string_view bytes, std::size_t i) {
    if (i + 4 > bytes.size() || byteAt(bytes, i) != 0xff || (byteAt(bytes, i + 1) & 0xe0) != 0xe0) return {};
    const std::uint8_t second = byteAt(bytes, i + 1), third = byteAt(bytes, i + 2);
    const FrameHeader header{.version = second >> 3 & 3,
                             .layer = 4 - (second >> 1 & 3),
                             .bitrateIndex = third >> 4,
                             .rateIndex = third >> 2 & 3,
                             .padded = (third & 2) != 0,
                             .mono = byteAt(bytes, i + 3) >> 6 == 3,
                             .checked = (second & 1) == 0};
    // Free format, which names no bitrate, is refused too: the bake makes none.
    const bool reserved = header.version == 1 || header.layer == 4 || header.rateIndex == 3;
    if (reserved || header.bitrateIndex == 0 || header.bitrateIndex == 15) return {};
    return header;
  }

  bool isMpeg1() const { return version == 3; }

  std::size_t length() const {
    constexpr std::array<std::array<int, 15>, 5> kKilobits{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG 1, layers I to III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},  // MPEG 2 and 2.5, layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},       // and layers II and III
    }};
    constexpr std::array kMpeg25Rates{11025, 12000, 8000};  // doubled for MPEG 2, doubled again for MPEG 1
    const int rate = kMpeg25Rates[rateIndex] << (version == 0 ? 0 : version - 1);
    const int table = isMpeg1() ? layer - 1 : (layer == 1 ? 3 : 4);
    const int bitrate = 1000 * kKilobits[table][bitrateIndex];
    if (layer == 1) return (12 * bitrate / rate + padded) * 4;
    return (layer == 3 && !isMpeg1() ? 72 : 144) * bitrate / rate + padded;
  }

  // Where a layer III frame that carries no sound, but the length of the stream, names itself.
  std::size_t infoOffset() const {
    const std::size_t sideInfo = isMpeg1() ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return 4 + (checked ? 2 : 0) + sideInfo;
  }
};

bool isInfoFrame(std::string_view bytes, std::size_t i, const FrameHeader& header) {
  const std::string_view name = bytes.substr(std::min(bytes.size(), i + header.infoOffset()), 4);
  return header.layer == 3 && (name == "Xing" || name == "Info");
}

// As the decoder reads it: after any tag, a frame of sound must be whole. Without an info frame before it, which says
// how long the stream is, the decoder also wants to see the header of the next one.
bool looksLikeMp3(std::string_view bytes) {
  std::size_t start = tagLength(bytes);
  auto header = FrameHeader::at(bytes, start);
  const bool info = header && isInfoFrame(bytes, start, *header);
  if (info) {
    start += header->length();
    header = FrameHeader::at(bytes, start);
  }
  if (!header) return false;
  const std::size_t end = start + header->length();
  return info ? end <= bytes.size() : FrameHeader::at(bytes, end).has_value();
}

}  // namespace

// Checked here, so that a machine without a sound device finds the same files missing as the mixer would.
bool Audio::admit(std::string_view file) {
  if (file.empty()) return false;
  if (onPlay) onPlay(file);
  if (checked_.contains(file)) return true;
  if (looksLikeMp3(assets_.read(file).value_or(""))) return checked_.emplace(file).second;
  assets_.reportMissing(file, kUndecodable);
  return false;
}

SoundId Audio::play(std::string_view file, bool loop) {
  const SoundId id = ++lastId_;
  if (!admit(file)) return id;
  if (!device_.playEffect(id, assets_.path(file), loop)) {
    assets_.reportMissing(file, kUndecodable);
  } else if (loop) {
    looping_.emplace(id, file);
  }
  return id;
}

void Audio::stop(SoundId id) {
  looping_.erase(id);
  device_.stopEffect(id);
}

void Audio::stopAllEffects() {
  looping_.clear();
  device_.stopAllEffects();
}

void Audio::playMusic(std::string_view file) {
  if (admit(file) && !device_.playMusic(assets_.path(file))) assets_.reportMissing(file, kUndecodable);
}

}  // namespace engine
