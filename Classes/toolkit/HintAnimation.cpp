/*
 * Drives four pictures that are made once and reused for every hint. Starting a hint stops what
 * its picture was doing, sets the picture up again and runs a new sequence that ends in an endless
 * loop, so a hint lasts until it is replaced or hidden. The drag and blink hints share one hand
 * and so replace each other, while the ring, the tapping hand and the arrow can show beside it.
 */
#include "Classes/toolkit/HintAnimation.h"

#include "Classes/toolkit/Factories.h"

namespace {

constexpr std::string_view kHandPicture = "Common_Indication_Hand.png";
constexpr Point kUnusedPlace{1000000, 1000000};
constexpr Point kFadedPlace{10000, 100000};
constexpr Point kAsidePlace{10000, 10000};

// By Bob.
constexpr std::array<Point, 8> kBobs{
    {{0, -15}, {0, 15}, {15, 0}, {-15, 0}, {-15, -15}, {15, 15}, {15, -15}, {-15, 15}}};

void stopAt(Node* picture, Point place) {
  picture->stopActions();
  picture->setPosition(place);
}

}  // namespace

HintAnimation::HintAnimation()
    : hand(createSprite(this, kHandPicture, kUnusedPlace)),
      ring(createSprite(this, "Common_Indication_Round.png", kUnusedPlace)),
      tapHand(createSprite(this, kHandPicture, {})),
      arrow(createSprite(this, "Common_ArrowIndication.png", kAsidePlace, 20)) {
  hand->setOpacity(kClear);
  ring->setOpacity(kClear);
  tapHand->setAnchor({0, 1});
  tapHand->setVisible(false);
}

void HintAnimation::dragHint(float wait, Point from, Point to, int seconds, float rotation) {
  stopAt(hand, from + kHandOffset);
  hand->setRotation(rotation);
  hand->setVisible(true);  // the last hint may have been stopped in the gap between two drags
  // A hand left clear by the constructor or HideHint stays unseen until the wait is over. In the
  // loop it is hidden before it jumps back, so the return is not seen.
  hand->run(sequence(
      delay(wait), fadeIn(0),
      forever(sequence(moveTo(seconds, to + kHandOffset), hide(), place(from + kHandOffset), delay(0.2f), show()))));
}

void HintAnimation::ShowArrowHint(Point point, float rotation, float wait, Bob direction) {
  arrow->stopActions();
  arrow->setRotation(rotation);
  const Point bobbed = point + kBobs[static_cast<int>(direction)];
  // The arrow moves to its point only after the wait; until then it stays where the last call left
  // it.
  arrow->run(sequence(delay(wait), place(point), forever(sequence(moveTo(0.5f, bobbed), moveTo(0.5f, point)))));
}

void HintAnimation::HideArrowHint() { stopAt(arrow, kAsidePlace); }

void HintAnimation::ShowTapHintHand(Point point, float rotation, float wait) {
  stopAt(tapHand, point);
  tapHand->setVisible(false);
  tapHand->setRotation(rotation);
  tapHand->run(sequence(delay(wait), show(),
                        forever(sequence(scaleTo(0.3f, 0.8f), delay(0.1f), scaleTo(0.3f, 1), delay(0.3f)))));
}

void HintAnimation::blinkhintrotation(Point point, float rotation) {
  hand->setScale(0.6f);
  blinkHand(point, rotation);
}

// Unlike a drag, this centres the hand on the point itself, without kHandOffset. One blink takes
// 1.5 s.
void HintAnimation::blinkHand(Point point, float rotation) {
  stopAt(hand, point);
  hand->setRotation(rotation);
  hand->setVisible(true);
  hand->run(forever(sequence(fadeIn(0.5f), delay(0.5f), fadeOut(0.3f), delay(0.2f))));
}

void HintAnimation::RoundHint(Point point, float wait) {
  stopAt(ring, point);
  ring->setScale(1);
  ring->setZ(100000);
  ring->run(sequence(delay(wait), fadeIn(0.01f), scaleTo(0, 0.8f)));
  // Runs beside the sequence above, so the ring already pulses during the wait, unseen if it was
  // clear.
  ring->run(forever(sequence(scaleTo(0.5f, 0.3f), delay(0.01f), scaleTo(0.5f, 0.8f), delay(0.01f))));
}

void HintAnimation::HideHint() {
  for (Picture* picture : {hand, ring}) {
    stopAt(picture, kFadedPlace);
    // The next drag or ring hint relies on this: its picture must be clear to stay unseen during
    // the wait.
    picture->setOpacity(kClear);
  }
  HideArrowHint();
  stopAt(tapHand, kAsidePlace);
}
