/*
 * The first paint turns the beginnings into a list of names; each paint then loads some from its
 * end and draws all those loaded so far.
 */
#include "Classes/toolkit/Preloader.h"

#include <utility>

namespace {

constexpr float kAreaEachFrame = 130 * 130;

}  // namespace

void Preloader::paint(DrawList& list, const Transform&) {
  if (!beginnings_.empty()) waiting_ = assets().picturesBeginning(std::exchange(beginnings_, {}));
  // The area is checked before each picture, so the last may overshoot: of 100 x 100 pictures, two
  // are loaded in a frame.
  for (float area = 0; area < kAreaEachFrame && !waiting_.empty(); waiting_.pop_back()) {
    const auto texture = assets().picture(waiting_.back());
    if (!texture) continue;
    area += texture->size.width * texture->size.height;
    loaded_.push_back({.texture = texture, .opacity = kClear});
  }
  list.insert(list.end(), loaded_.begin(), loaded_.end());
}
