// Where a picture is drawn: the opaque pixels of its baked file, wherever the node stands.
#pragma once

#include <SDL_image.h>

#include <memory>
#include <string>

#include "engine/Node.h"

class Ink {
 public:
  explicit Ink(const engine::Node& picture)
      : picture(picture),
        surface(SDL_ConvertSurfaceFormat(
                    std::shared_ptr<SDL_Surface>(
                        IMG_Load((std::string(PELMORA_ASSETS) + "/" + std::string(picture.file())).c_str()),
                        SDL_FreeSurface)
                        .get(),
                    SDL_PIXELFORMAT_RGBA32, 0),
                SDL_FreeSurface) {}

  // Whether the picture is drawn at this point of the screen.
  bool at(engine::Point onScreen) const {
    const engine::Point local = picture.toLocal(onScreen);
    const engine::Size size = picture.size();
    const int x = static_cast<int>(local.x / size.width * surface->w);
    const int y = static_cast<int>((1 - local.y / size.height) * surface->h);
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return false;
    return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3] > 0;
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

 private:
  const engine::Node& picture;
  std::shared_ptr<SDL_Surface> surface;
};
