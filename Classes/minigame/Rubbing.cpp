/*
 * Erases a dirt picture from a canvas and counts the sample dots that the erasing passes. cover
 * and placeDots set up a round, and rub then handles the finger's moves. A dot's opacity holds its
 * state, kTappable for unwiped and kOccupied for wiped, so a dot counts once per round.
 */
#include "Classes/minigame/Rubbing.h"

namespace {

constexpr int kUnseenZ = -500;
constexpr int kCanvasZ = 5;

}  // namespace

Rubbing::Rubbing(Node& layer, int dotCount)
    : brush_(createSprite(&layer, "White_Dot.png", kParked, kUnseenZ)), canvas_(layer.addAt<Canvas>(kCanvasZ)) {
  brush_->setScale(2.5f);
  // Adds no colour and multiplies what is on the canvas by one minus the canvas's own alpha:
  // opaque dirt, alpha 1, becomes 0.
  brush_->setBlend({BlendFactor::Zero, BlendFactor::OneMinusDestinationAlpha});
  brush_->run(forever(rotateBy(0.1f, 360)));
  for (int i = 0; i < dotCount; ++i) dots_.push_back(createSprite(&layer, "White_Dot.png", {}, kUnseenZ));
}

void Rubbing::cover(Picture& dirt) {
  canvas_->clear();
  canvas_->stamp(dirt);
}

void Rubbing::placeDots(std::span<const Point> places) {
  park(brush_);
  dotsInUse_ = places.size();
  for (Picture* dot : dots_) dot->setOpacity(kTappable);
  // at throws when there are more places than the dotCount given to the constructor.
  for (std::size_t i = 0; i < places.size(); ++i) dots_.at(i)->setPosition(places[i]);
}

int Rubbing::rub(const Touch& touch) {
  const Point from = brush_->parent()->toLocal(touch.previous) + Point{0, kLift};
  const Point to = besideNode(brush_, touch) + Point{0, kLift};
  const float length = distance(from, to);
  std::vector<Rect> stamps;
  // Stamps lie one unit apart and stop short of the end: a length of 3.5 gives three, at 0, 1 and
  // 2. A length of 1 or less gives none, which also keeps the division away from 0.
  for (float along = 0; length > 1 && along + 1 <= length; ++along) {
    brush_->setPosition(lerp(from, to, along / length));
    canvas_->stamp(*brush_);
    stamps.push_back(brush_->box());
  }
  if (stamps.empty()) stamps.push_back(brush_->box());  // it goes on turning where it stands
  int wiped = 0;
  for (Picture* dot : std::span(dots_).first(dotsInUse_)) {
    if (!isTappable(dot)) continue;
    if (std::ranges::none_of(stamps, [box = dot->box()](const Rect& stamp) { return stamp.intersects(box); })) continue;
    dot->setOpacity(kOccupied);
    ++wiped;
  }
  return wiped;
}
