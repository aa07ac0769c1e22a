#include "Classes/toolkit/Conventions.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

// From the fork-lift's place.
constexpr Point kToBody{-40, 120};
constexpr Point kToBox{-206, 90};

bool isHintOn() { return seenNode("Common_Indication_Hand.png") != nullptr; }

// Holds the fork-lift, nudges it the arrow's way, and lets go when the arrow has gone.
void followArrow(Drive& drive, const Node* car, const Node* arrow) {
  const Point grip = onScreenBeside(car, car->position() + kToBody);
  drive.down(grip);
  drive.slide(grip + Point{centreOf(arrow).x < kWindowCentre.x ? -60.0f : 60.0f, 0}, 0.2);
  drive.waitUntil([=] { return !isSeen(arrow); }, 5);
  drive.up();
}

// The shelf places come first among the boxes of the warehouse's own layer; the first clear one is next.
void shelve(Drive& drive, const Node* car) {
  for (const Node* box : allNodes("GV_box")) {
    if (box->parent() == car->parent() && box->opacity() == kClear) {
      return drive.drag(onScreenBeside(car, car->position() + kToBox), centreOf(box));
    }
  }
}

const PlayerOf warehouse("Godavan_View", untilTheBoard([](Drive& drive) {
                           const Node* car = &found(anyNode("ON CAR"));
                           if (const Node* arrow = seenNode("GV_Arrow")) {
                             followArrow(drive, car, arrow);
                           } else if (isHintOn()) {
                             shelve(drive, car);
                           }
                         }));

}  // namespace
}  // namespace drive
