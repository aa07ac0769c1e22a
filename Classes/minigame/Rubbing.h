// Dirt that really comes off. It lies on a canvas, an unseen turning brush erases it along the finger's path, and
// unseen sample dots tell how much has been wiped.
#pragma once

#include "Classes/toolkit/Toolkit.h"
#include "engine/Canvas.h"

class Rubbing {
 public:
  // The brush works this far above the finger.
  static constexpr float kLift = 100;

  // Adds the canvas to `layer` at z 5, and the brush and the dots behind its background.
  Rubbing(Node& layer, int dotCount);

  // Puts the picture on the canvas, where it stands, in place of all that was there.
  void cover(Picture& dirt);
  // Makes the first dots stand unwiped at `places`. The others no longer count.
  void placeDots(std::span<const Point> places);
  // Erases along the finger's last move, and returns the number of dots that this wiped.
  int rub(const Touch& touch);
  void clear() { canvas_->clear(); }

 private:
  Picture* brush_;
  Canvas* canvas_;
  std::vector<Picture*> dots_;
  std::size_t dotsInUse_ = 0;
};
