/*
 * Sorts the touches of the bakery game among oven, decoration panel, toppings, finish button and
 * cake, and runs the three drags of the cake. pickUpCake sets cakeDragMode, and each move then
 * goes to dragCake. A drag ends there when the finger enters the target, or in missCake when the
 * finger lifts first. Both set cakeDragMode back to None before they go on, so one drag cannot end
 * twice. Grip, target and hint come from the row of kJourneys for the current drag.
 */
#include <utility>

#include "Classes/minigame/Dragging.h"
#include "Classes/minigame/bakery/CupCakeVIew.h"

namespace {

struct Journey {
  Point grip;   // from the cake layer's place to the finger
  Rect target;  // for the finger
  Point hintFrom, hintTo;
};

// By CakeDrag, from IntoOven on.
constexpr std::array kJourneys{
    Journey{{290, 200}, {692, 364, 200, 100}, {288, 170}, {778, 362}},
    Journey{{400, 280}, {139, 105, 257, 160}, {785, 367}, {274, 191}},
    Journey{{290, 200}, {514, 362, 150, 100}, {288, 209}, {604, 411}},
};

// The row is the enum value less one, so IntoOven (1) reads row 0. None would give -1, so a caller
// must have a real drag in hand.
const Journey& journeyOf(auto drag) { return kJourneys[static_cast<int>(drag) - 1]; }

constexpr int kBehindDoorZ = 2;
constexpr int kBeforeDoorZ = 10;

}  // namespace

void CupCakeVIew::listenForTouches() {
  listeners().allBegan = [this](Touches touches) {
    if (!popupsTake(touches.front())) onTouchesBegan(touches.front());
  };
  listeners().allMoved = [this](Touches touches) { onFingersMoved(touches); };
  listeners().allEnded = [this](Touches touches) {
    logTouch(touches.front().location);
    onTouchesEnded(touches.front());
  };
}

void CupCakeVIew::onTouchesBegan(const Touch& touch) {
  touchOven(touch);
  if (stageCounter == Stage::Decorate) {
    touchArrows(touch);
    touchToolButtons(touch);
    touchThumbPanel(touch);
  }
  // A touch that takes a topping goes no further, so it cannot also press the finish button or the
  // back button.
  if (pickUpTopping(touch) || tapFinishButton(touch)) return;
  if (stageCounter == Stage::HandOver && isTouched(cakeCup, touch)) return pickUpCake(CakeDrag::ToCustomer);
  tapBackButton(touch);
}

void CupCakeVIew::onFingersMoved(Touches touches) {
  const Point finger = inMainLayer(touches.front());
  if (cakeDragMode != CakeDrag::None) dragCake(finger);
  if (!heldTopping) return;
  if (touches.size() == 2) turnAndResizeTopping(touches[0], touches[1]);
  // Once two fingers have turned a topping, lifting one of them must not make it jump to the
  // other, so dragging stays off for the rest of the hold.
  if (touches.size() == 1 && !twoFingersSeen) dragTopping(finger);
}

void CupCakeVIew::onTouchesEnded(const Touch& touch) {
  backButton->setVisible(true);
  if (cakeDragMode != CakeDrag::None) missCake();
  if (heldTopping) releaseTopping(inMainLayer(touch));
}

void CupCakeVIew::pickUpCake(CakeDrag drag) {
  // A cake that has been put down stays down until the next stage begins.
  if (isScheduled(&CupCakeVIew::sequenceIncrement)) return;
  if (drag == CakeDrag::IntoOven) {
    scheduleOnce(&CupCakeVIew::vocal, 0);
  } else {
    hint_cupcake->HideHint();
  }
  TapSound();
  cakeDragMode = drag;
}

void CupCakeVIew::dragCake(Point finger) {
  const Journey& journey = journeyOf(cakeDragMode);
  backButton->setVisible(false);
  hint_cupcake->HideHint();
  cakeLayer->stopActions(kGlideTag);
  // In the first drag the grip is (290, 200), so a finger at (300, 210) puts the layer at (10,
  // 10).
  cakeLayer->setPosition(finger - journey.grip);
  cakeDragMode == CakeDrag::ToCustomer ? liftCakeAbovePanel() : cakeLayer->setZ(kBeforeDoorZ);
  // A shadow still waiting to come back after a miss would otherwise appear under the moving cake.
  cakeShadow->stopActions();
  cakeShadow->setOpacity(kClear);
  if (!journey.target.contains(finger)) return;

  cakeLayer->setZ(kBehindDoorZ);
  const CakeDrag arrived = std::exchange(cakeDragMode, CakeDrag::None);
  if (arrived == CakeDrag::IntoOven) putCakeInOven();
  if (arrived == CakeDrag::OntoTable) putCakeOnTable();
  if (arrived == CakeDrag::ToCustomer) handOver();
}

void CupCakeVIew::missCake() {
  const CakeDrag missed = std::exchange(cakeDragMode, CakeDrag::None);
  showDragHint(missed);
  if (missed == CakeDrag::OntoTable) return glideCake(0.1f, kInOven);
  showShadowAfter(0.1f);
  glideCake(0.1f, kOnTable);
}

void CupCakeVIew::showDragHint(CakeDrag drag) {
  hint_cupcake->OneWayHintAnimation(1, journeyOf(drag).hintFrom, journeyOf(drag).hintTo, 1);
}

void CupCakeVIew::glideCake(float seconds, CakePlace to) {
  glide(cakeLayer, together(scaleTo(seconds, to.scale), moveTo(seconds, to.position)));
}

void CupCakeVIew::showShadowAfter(float seconds) { cakeShadow->run(sequence(delay(seconds), fadeIn(0))); }

void CupCakeVIew::liftCakeAbovePanel() {
  if (cakeLayer->z() == kOverlayZ) return;
  cakeLayer->setZ(kOverlayZ);
  // The bursts and the hand arrive at that z anew, or the cake would cover them.
  for (Node* overlay : std::array<Node*, 2>{par_cupcakeview, hint_cupcake}) {
    overlay->setZ(0);
    overlay->setZ(kOverlayZ);
  }
}
