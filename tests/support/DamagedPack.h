// Pictures as a damaged install might hold them, and copies of the baked assets made of them.
#pragma once

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Assets.h"

inline std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

inline std::string pngChunk(std::string_view type, std::string_view data) {
  const std::string typed = std::string(type) + std::string(data);
  const auto sum = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(static_cast<std::uint32_t>(sum));
}

// The chunk in which a picture gives its size in design units, "W H".
inline std::string designSize(std::string_view text) {
  return pngChunk("tEXt", "DesignSize" + std::string(1, '\0') + std::string(text));
}

// The picture with that design size in place of its own, just after the header as the bake writes it.
inline std::string withDesignSize(std::string_view png, std::string_view text) {
  constexpr std::size_t kSignature = 8, kFrame = 12;  // a chunk's length, type and sum
  const auto length = [&](std::size_t at) {
    return kFrame + (static_cast<std::uint8_t>(png[at]) << 24 | static_cast<std::uint8_t>(png[at + 1]) << 16 |
                     static_cast<std::uint8_t>(png[at + 2]) << 8 | static_cast<std::uint8_t>(png[at + 3]));
  };
  const std::size_t afterHeader = kSignature + length(kSignature);
  std::string changed = std::string(png.substr(0, afterHeader)) + designSize(text);
  for (std::size_t at = afterHeader; at < png.size(); at += length(at)) {
    if (!png.substr(at + 4).starts_with(std::string_view("tEXtDesignSize\0", 15)))
      changed += png.substr(at, length(at));
  }
  return changed;
}

// Copies the baked assets into `pack`, each picture that `chosen` names with that design size.
inline void copyResized(const std::filesystem::path& pack, std::string_view size,
                        const std::function<bool(const std::filesystem::path&)>& chosen) {
  for (const auto& entry : std::filesystem::directory_iterator(PELMORA_ASSETS)) {
    const std::filesystem::path name = entry.path().filename();
    if (name.extension() == ".png" && chosen(name)) {
      std::ofstream(pack / name, std::ios::binary) << withDesignSize(engine::readFile(entry.path()).value(), size);
    } else {
      std::filesystem::copy(entry.path(), pack / name, std::filesystem::copy_options::recursive);
    }
  }
}
