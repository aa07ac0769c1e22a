// Where a picture is drawn: the opaque pixels of its baked file, wherever the node stands.
#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "engine/Node.h"
#include "tests/support/Pixels.h"

class Ink {
 public:
  explicit Ink(const engine::Node& picture) : picture(picture), pixels(bakedPixels(picture.file())) {}

  const desktop::Bitmap& bitmap() const { return pixels.bitmap; }

  // The pixel of the file that is drawn at this point of the picture's own space, if any.
  std::optional<SDL_Point> pixelAt(engine::Point local) const {
    const engine::Size size = picture.size();
    const desktop::Bitmap& bitmap = pixels.bitmap;
    const int x = static_cast<int>(std::floor(local.x / size.width * bitmap.width));
    const int y = static_cast<int>(std::floor((1 - local.y / size.height) * bitmap.height));
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return std::nullopt;
    return SDL_Point{x, y};
  }

  // How opaque the picture is drawn at this point of the screen, from 0 to 255.
  int opacityAt(engine::Point onScreen) const {
    const auto pixel = pixelAt(picture.toLocal(onScreen));
    return pixel ? pixels.bitmap.row(pixel->y)[pixel->x][3] : 0;
  }
  // Whether the picture is drawn at this point of the screen.
  bool at(engine::Point onScreen) const { return opacityAt(onScreen) > 0; }

  // Whether it is drawn over all of the area, and equally, looked at in the middles of squares of `step` units.
  bool coversEvenly(engine::Rect area, float step = 4) const {
    const int opacity = opacityAt({area.x + step / 2, area.y + step / 2});
    for (float y = area.y + step / 2; y < area.top(); y += step) {
      for (float x = area.x + step / 2; x < area.right(); x += step) {
        if (opacityAt({x, y}) != opacity) return false;
      }
    }
    return opacity > 0;
  }

  // Whether it is drawn anywhere in the area, looked at a unit apart.
  template <class Also>
  bool anyIn(engine::Rect area, Also also) const {
    for (float y = area.y; y <= area.top(); ++y) {
      for (float x = area.x; x <= area.right(); ++x) {
        if (at({x, y}) && also(engine::Point{x, y})) return true;
      }
    }
    return false;
  }
  bool anyIn(engine::Rect area) const {
    return anyIn(area, [](engine::Point) { return true; });
  }

  // The middles of the pixels that it draws, on the screen.
  std::vector<engine::Point> drawnPoints() const {
    const desktop::Bitmap& bitmap = pixels.bitmap;
    const engine::Size size = picture.size();
    const engine::Transform toScreen = picture.toScreen();
    std::vector<engine::Point> points;
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        if (bitmap.row(y)[x][3] == 0) continue;
        points.push_back(toScreen(
            engine::Point{(x + 0.5f) / bitmap.width * size.width, (1 - (y + 0.5f) / bitmap.height) * size.height}));
      }
    }
    return points;
  }

 private:
  const engine::Node& picture;
  Pixels pixels;
};
