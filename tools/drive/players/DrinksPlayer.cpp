/*
 * Plays the two cold drink games. Cleaning is one long gesture per tool, held from the press until
 * the machine is covered or the tool becomes busy. Selling takes one action per step, judged from
 * what can be seen: bring the front drink over, tap the sign that is wanted, or drag the coin.
 */
#include <algorithm>

#include "Classes/toolkit/Conventions.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

const Node* toolAtHand() {
  for (const char* file : {"Cd_Sprey-2", "cd_Sponge", "cd_Towel-1"}) {
    if (const Node* tool = seenNode(file); tool && !isBusy(tool->parent())) return tool;
  }
  return nullptr;
}

// Back and forth down the whole machine. Each tool works a little above the finger, so it starts low enough for all.
const PlayerOf cleaning("ColdDrink_CleaningView", untilTheBoard([](Drive& drive) {
                          const Node* tool = toolAtHand();
                          if (!tool) return;
                          const Rect machine = found(seenNode("CD_Freez")).screenBox();
                          drive.down(centreOf(tool));
                          // Each pass slopes down by 35 and the next starts 70 lower. A machine
                          // from y 100 to 500 gets seven passes, starting at 420, 350 and so on
                          // down to 0, unless the tool becomes busy first.
                          for (float y = machine.top() - 80; y > machine.y - 110 && !isBusy(tool->parent()); y -= 70) {
                            drive.slide({machine.x, y}, 0.4);
                            drive.slide({machine.right(), y - 35}, 0.4);
                          }
                          drive.up();
                        }));

// Matches the wish to a drink by picture file, then looks for a lit sign within 20 of the point 65
// below that drink's centre. Null means that no such sign is lit.
const Node* wantedSign() {
  const Node* wish = found(seenNode("coldrinkview2_Thinking")).children().front().get();
  const Point drink = centreOf(seenNode(wish->file()));
  const Nodes lit = seenNodes("colddrinkview2_Lighton");
  const auto below = std::ranges::find_if(lit, [&](const Node* sign) {
    return distance(centreOf(sign), drink - Point{0, 65}) < 20;
  });
  return below == lit.end() ? nullptr : *below;
}

const PlayerOf selling("phase_coldDrinkview2", untilTheBoard([](Drive& drive) {
                         const Node* front = &found(seenNode("candyview2_drink"));
                         // A front drink below full size has yet to be brought over, which comes
                         // before signs and coins.
                         if (front->scaleX() < 1) return drive.drag(centreOf(front), onScreenBeside(front, {189, 240}));
                         if (const Node* sign = wantedSign()) return drive.tap(centreOf(sign));
                         if (const Node* coin = seenNode("colddrinkview2_usecoin"))
                           drive.drag(centreOf(coin), onScreenBeside(coin, {863, 427}));
                       }));

}  // namespace
}  // namespace drive
