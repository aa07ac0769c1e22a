#pragma once

#include <optional>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {

struct PngSize {
  Size pixels;  // as its header says
  Size design;  // that of its "DesignSize" text, or else its pixels
};

// Checks a PNG file's chunks without decoding it. Nothing if the file is cut short or damaged, if it has no pixels, or
// if its design size is not above 0 or is longer a side than any picture may be.
std::optional<PngSize> sizeOfPng(std::string_view bytes);

}  // namespace engine
