/*
 * Plays the cupcake game from baking to serving. Each step reads the scene afresh and keeps no
 * progress of its own: the side panel's picture, once seen, switches it from the oven to
 * decorating. A step that finds something still moving does nothing and leaves the work to a later
 * one.
 */
#include <algorithm>

#include "Classes/toolkit/Conventions.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

// On the screen.
constexpr Point kOvenWindow{736, 414};
constexpr Point kTable{320, 190};
constexpr Point kCustomerHands{575, 412};

const Node* cup() {
  const Node* chosen = seenNode("cupcakeview_Cup_");
  return chosen ? chosen : seenNode("cupcake_cakeCup");
}

void bake(Drive& drive) {
  const Node* cake = found(cup()).parent();
  if (isBusy(cake) || seenNode("cupcake_ovenOff")) return;
  // The cake is drawn below full size while it is in the oven.
  const bool isInOven = cake->scaleX() < 1;
  const bool isRaw = seenNode("cupcake_cakeAnimation_1");
  if (seenNode("cupcake_ovendoorOpen")) {
    // Only a raw cake outside or a baked one inside has to move; a raw cake already inside is left
    // to bake.
    if (isRaw != isInOven) drive.drag(centreOf(cup()), isRaw ? kOvenWindow : kTable);
    return;
  }
  // The hand blinks over the switch or the door, whichever is next.
  if (const Node* hand = seenNode("Common_Indication_Hand")) drive.tap(centreOf(hand));
}

void chooseWith(Drive& drive, int tool) {
  drive.tap(centreOf(seenNode(numbered("cupcakeview_mainpanelitem_", tool))));
  for (int turns = drive.randomInt(0, 2); turns > 0; --turns) {
    drive.tap(centreOf(seenNode("cupcakeview_PanelDown")));
    drive.wait(0.6);
  }
  drive.tap(centreOf(anyOf(drive, seenNodes("cupcakeview_thumb"))));
}

void decorateAndServe(Drive& drive) {
  const Nodes ticks = allNodes("cupcake_Rightmark");
  const auto unticked = std::ranges::find_if_not(ticks, isSeen);
  // The ticks' drawing order matches the tools' numbers, which start at 1: if the first hidden
  // tick is at index 2, tool 3 is used.
  if (unticked != ticks.end()) return chooseWith(drive, static_cast<int>(unticked - ticks.begin()) + 1);
  if (const Node* finish = seenNode("cupcake_Right.png")) {
    drive.tap(centreOf(finish));
    return drive.wait(0.6);
  }
  // Until the hand shows the way, a touch on the cake might still take a topping.
  if (cup() && seenNode("Common_Indication_Hand")) drive.drag(centreOf(cup()), kCustomerHands);
}

const PlayerOf bakery("CupCakeVIew", untilTheBoard([](Drive& drive) {
                        seenNode("cupcakeview_Panel.png") ? decorateAndServe(drive) : bake(drive);
                      }));

}  // namespace
}  // namespace drive
