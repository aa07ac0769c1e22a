// The hint layer: a hand, a ring, a tapping hand and an arrow that show the child what to do next.
// Each picture runs one hint at a time, until it is given another or is hidden.
#pragma once

#include "Classes/toolkit/Conventions.h"

// The way in which the arrow bobs.
enum class Bob { Down, Up, Right, Left, DownLeft, UpRight, DownRight, UpLeft };

class HintAnimation : public Layer {
 public:
  // The dragging hand is centred this far from the point that it shows.
  static constexpr Point kHandOffset{50, 0};

  HintAnimation();

  // A hand that drags from one point to another in `seconds`, again and again. The second form turns it upside down.
  void OneWayHintAnimation(float wait, Point from, Point to, int seconds) { dragHint(wait, from, to, seconds, 0); }
  void OneWayHintAnimation1(float wait, Point from, Point to, int seconds) { dragHint(wait, from, to, seconds, 180); }
  // At rotation 0 the arrow points down.
  void ShowArrowHint(Point point, float rotation, float wait, Bob direction);
  void HideArrowHint();
  void ShowTapHintHand(Point point, float rotation, float wait);
  void BlinkHint(Point point) { blinkHand(point, 0); }
  // Leaves the hand small for all later hints of this layer.
  void blinkhintrotation(Point point, float rotation);
  void RoundHint(Point point, float wait);
  void HideHint();

 private:
  void dragHint(float wait, Point from, Point to, int seconds, float rotation);
  void blinkHand(Point point, float rotation);

  Picture* hand;
  Picture* ring;
  Picture* tapHand;
  Picture* arrow;
};
