// The floor's small figures and the clips that they play. Their timers are callbacks of the floor.
#pragma once

#include "Classes/minigame/ShopGirl.h"
#include "Classes/toolkit/Toolkit.h"

struct Route;
struct ShopperKind;

// A customer: walks from the start, idles once arrived, and walks sadly from leaving on.
class Shopper {
 public:
  // Behind the wall, out of sight.
  static constexpr Point kOutside{151, 477};
  static constexpr int kOutsideZ = 2;
  static constexpr std::string_view kBasketSlot = "B";
  // What the wish bubble's picture draws, in its own space: the cloud and its trail of dots, high on the right. The
  // rest of the picture is clear, and a tap there is for what shows through it.
  static constexpr Rect kDrawnBubble{73.6f, 61, 90.1f, 116};

  // `slot`, from 0 to 3, says who it is.
  void create(Node& floor, int slot);
  void IdleAnimationCall();
  void leave();

  Skeleton* figure = nullptr;
  Picture* thinkingPopup = nullptr;
  const Route* route = nullptr;  // null for one who does not come today

 private:
  void WalkAnimation();
  void IdleAnimation();
  void SadWalkCall();
  void SadWalk();
  std::vector<std::string> stepsOf(std::string_view gait) const;

  const ShopperKind* kind = nullptr;
};

// The girl behind the checkout, who looks about and now and then says hello.
class Receptionist {
 public:
  void create(Node& floor);
  void ReceptionIdleAnimationCall();

 private:
  void ReceptionIdleAnimation();

  ShopGirl* figure = nullptr;
};
