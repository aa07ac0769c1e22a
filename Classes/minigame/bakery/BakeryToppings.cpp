/*
 * Lets the child put toppings on the cake, move, turn and resize them, or throw them into the bin.
 * decorationItemCreate adds one, pickUpTopping makes it heldTopping, and the drag and two-finger
 * methods work on that until releaseTopping lets it go. They need a held topping and do not check
 * for one.
 */
#include <utility>

#include "Classes/minigame/bakery/CupCakeVIew.h"
#include "Classes/shell/HostBridge.h"

namespace {

constexpr int kToppingTags = 2000;  // plus the topping's number in order of arrival
constexpr int kNewToppingZ = 30, kHandledToppingZ = 6;
constexpr float minToppingScale = 0.5f, maxToppingScale = 1.5f;
constexpr Point kAboveFinger{0, 100};
constexpr Rect kCakeArea{170, 134, 228, 243};  // for the finger
constexpr Rect kBinMouth{30, 200, 100, 30};    // for the topping

}  // namespace

void CupCakeVIew::decorationItemCreate(int toppingKind) {
  const std::string file = numbered("cupcakeview_Ingrediant__(", toppingKind, ").png");
  // The first topping gets tag 2001, the second 2002. pickUpTopping relies on this unbroken run.
  createSprite(cakeLayer, file, kCakeMiddle, kNewToppingZ)->setTag(kToppingTags + ++toppingCount);
}

bool CupCakeVIew::pickUpTopping(const Touch& touch) {
  if (heldTopping) return false;
  // Goes from the newest to the oldest, so the latest of several overlapping toppings is taken.
  // Each number must still have its child, which is why throwAway shrinks a topping and does not
  // remove it.
  for (int number = toppingCount; number > 0 && !heldTopping; --number) {
    Node* topping = cakeLayer->childByTag(kToppingTags + number);
    // One that is in flight would take a point in mid-air for its home.
    if (topping->isShown() && !isBusy(topping) && isTouched(topping, touch)) heldTopping = topping;
  }
  if (!heldTopping) return false;
  dragStartPoint = inMainLayer(touch);
  twoFingersSeen = false;
  TapSound();
  demoClass::setMultiTouchOn(true);
  // A fade left over from throwAway would otherwise hide the bin during this drag.
  trashBin->stopActions();
  trashBin->setOpacity(kOpaque);
  trashBin->run(sequence(scaleTo(0.1f, 1.1f, 0.9f), scaleTo(0.1f, 0.9f, 1.1f), scaleTo(0.1f, 1)));
  return true;
}

void CupCakeVIew::dragTopping(Point finger) {
  backButton->setVisible(false);
  trashBin->setVisible(true);
  liftCakeAbovePanel();
  heldTopping->setPosition(finger + kAboveFinger);
}

void CupCakeVIew::turnAndResizeTopping(const Touch& first, const Touch& second) {
  backButton->setVisible(false);
  trashBin->setVisible(false);
  twoFingersSeen = true;
  const Point line = first.location - second.location;
  // Measured from the vertical: a line of {0, 100} gives 0 and {100, 0} gives 90. Dividing by
  // radians(1) turns radians into degrees.
  heldTopping->setRotation(std::atan2(line.x, line.y) / radians(1));
  const float spreadBefore = distance(first.previous, second.previous);
  if (spreadBefore == 0) return;
  const float scale = heldTopping->scaleX() * distance(first.location, second.location) / spreadBefore;
  // A spread that grows from 100 to 120 takes scale 1 to 1.2. A result outside the limits is
  // dropped, and the last scale stays.
  if (minToppingScale < scale && scale < maxToppingScale) heldTopping->setScale(scale);
}

void CupCakeVIew::releaseTopping(Point finger) {
  Node* topping = std::exchange(heldTopping, nullptr);
  topping->setZ(kHandledToppingZ);
  demoClass::setMultiTouchOn(false);
  // Two fingers hide the bin, so a topping released after turning or resizing is not thrown away
  // unless dragTopping has shown the bin again.
  if (trashBin->isVisible() && topping->box().intersects(kBinMouth)) return throwAway(topping);
  trashBin->setVisible(false);
  if (!kCakeArea.contains(finger)) topping->run(moveTo(0.1f, dragStartPoint));
}

void CupCakeVIew::throwAway(Node* topping) {
  audio().play("Put Sound.mp3");
  topping->run(together(scaleTo(0.2f, 0), jumpTo(0.2f, {80, 205}, 20, 1)));
  // The bin outlasts the topping's 0.2 s jump. It loses its opacity but stays visible, so
  // pickUpTopping has to restore the opacity.
  trashBin->run(sequence(delay(0.3f), fadeOut(0)));
}
