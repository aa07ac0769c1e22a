/*
 * Gets textures from assets() and paints them as quads. Picture and ProgressBar share
 * paintLeftPart and differ in the fraction they pass; MenuButton applies one hit test when a touch
 * begins and again when it ends.
 */
#include "engine/Picture.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {

void Picture::setPicture(std::string_view file) {
  setTexture(file);
  setSize(texture_ ? texture_->size : Size{});
}

void Picture::setTexture(std::string_view file) {
  texture_ = assets().picture(file);
  file_ = file;
}

void Picture::paintLeftPart(DrawList& list, const Transform& transform, float fraction) const {
  if (!texture_) return;
  const float width = size().width * fraction;
  // A negative width flips the quad. At width 200 and fraction 0.25 it spans 0 to 50, or mirrored
  // 200 back to 150.
  Quad part = quad(texture_, transform, {mirrored_ ? size().width : 0, 0, mirrored_ ? -width : width, size().height});
  part.part.width = fraction;
  part.blend = blend_;
  list.push_back(std::move(part));
}

void ProgressBar::setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

MenuButton::MenuButton(std::string_view file, std::function<void(MenuButton&)> onTap) : Picture(file) {
  const auto hits = [this](const Touch& touch) { return isShown() && extent().contains(toLocal(touch.location)); };
  listeners().swallows = true;
  listeners().began = hits;
  listeners().ended = [this, hits, onTap = std::move(onTap)](const Touch& touch) {
    if (hits(touch)) onTap(*this);
  };
}

}  // namespace engine
