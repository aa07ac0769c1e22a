// Reading a saved picture back.
#pragma once

#include <SDL_image.h>

#include "engine/Geometry.h"
#include "platform/desktop/Bitmap.h"

struct Pixels {
  explicit Pixels(const std::string& png) : bitmap(desktop::Bitmap::from(IMG_Load(png.c_str()))) {}

  // At a point of the design space, as 0xrrggbb.
  int at(engine::Point point) const {
    const int x = static_cast<int>(point.x / engine::kWindow.width * bitmap.width);
    const int y = static_cast<int>((1 - point.y / engine::kWindow.height) * bitmap.height);
    const auto& pixel = bitmap.pixels.at(y * bitmap.width + x);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  desktop::Bitmap bitmap;
};
