// Samples as the mixer and the decoder hand them over: 16 bits in the machine's byte order, of each channel in turn.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

inline std::vector<std::int16_t> asSamples(std::span<const std::uint8_t> bytes) {
  std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
  // memcpy is handed no null pointer, which an empty vector's may be, even for no bytes.
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}
