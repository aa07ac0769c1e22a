#pragma once

#include <optional>
#include <string_view>

#include "engine/Geometry.h"

namespace engine {

// Checks a PNG file's chunks without decoding it, and gives its size in design units: that of its "DesignSize" text,
// or else its size in pixels. Nothing if the file is cut short or damaged.
std::optional<Size> designSizeOfPng(std::string_view bytes);

}  // namespace engine
