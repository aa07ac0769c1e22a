// Reading a saved picture back.
#pragma once

#include <SDL_image.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "platform/desktop/Bitmap.h"

struct Pixels {
  explicit Pixels(const std::string& png)
      : bitmap(
            desktop::Bitmap::from(std::shared_ptr<SDL_Surface>(IMG_Load(png.c_str()), SDL_FreeSurface).get(), store)) {}

  // At a point of the design space, as 0xrrggbb.
  int at(engine::Point point) const {
    const int x = static_cast<int>(point.x / engine::kWindow.width * bitmap.width);
    const int y = static_cast<int>((1 - point.y / engine::kWindow.height) * bitmap.height);
    const auto& pixel = store.at(y * bitmap.stride + x);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  std::vector<desktop::Bitmap::Pixel> store;
  desktop::Bitmap bitmap;
};

// A picture of the baked assets, by its file name.
inline Pixels bakedPixels(std::string_view file) {
  return Pixels(std::string(PELMORA_ASSETS) + "/" + std::string(file));
}
