/*
 * Plays the fire game by dragging, in each step, the first of four items whose outline and panel
 * icon can both be seen.
 */
#include "Classes/toolkit/Conventions.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

// The item hangs this far above the finger.
constexpr Point kLift{0, 70};

const PlayerOf fire("Fire_View", untilTheBoard([](Drive& drive) {
                      for (int item = 1; item <= 4; ++item) {
                        const Node* outline = seenNode(numbered("FireViewHint", item));
                        const Node* icon = seenNode(numbered("FireViewPanelIcon", item));
                        // For an outline centred at y 300 the finger stops at 230.
                        if (outline && icon) return drive.drag(centreOf(icon), centreOf(outline) - kLift);
                      }
                    }));

}  // namespace
}  // namespace drive
