/*
 * Plays the toy repair and the toy boxing games. Repair uses whatever tool is ready on the open
 * toy, and taps the next damaged toy only when no tool is offered. The tools share one search for
 * the dirt or tear, and a tool whose parent is busy counts as absent. Boxing matches the wished
 * toy by its tag.
 */
#include "tools/drive/players/ToyPlayers.h"

#include <algorithm>

#include "Classes/toolkit/Conventions.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

constexpr Point kBelow{0, -70};  // what is in hand stands above the finger

const Node* toolAtHand(std::string_view file) {
  const Node* tool = seenNode(file);
  return tool && !isBusy(tool->parent()) ? tool : nullptr;
}

// The dirt or the tear of the toy that is open.
const Node* damage() {
  const Nodes nodes = seenNodes("Toyview1_BigToy");
  const auto found =
      std::ranges::find_if(nodes, [](const Node* node) { return node->file().find("Dust") != std::string_view::npos; });
  return found == nodes.end() ? nullptr : *found;
}

void wipe(Drive& drive, const Node* towel) {
  const Node* dirtPicture = damage();
  // Looked up before the press, so missing dirt throws NotFound while the finger is still up.
  const Rect dirt = found(dirtPicture).screenBox();
  drive.down(centreOf(towel));
  drive.move(centreOf(dirtPicture));
  // Sweeps down in slanted passes while the towel's own picture is out of sight; its return ends
  // the wipe early. Dirt from y 200 to 400 gets at most four passes, starting at 300, 230, 160 and
  // 90.
  for (float y = dirt.top() - 100; y > dirt.y - 120 && !isSeen(towel); y -= 70) {
    drive.slide({dirt.x, y}, 0.3);
    drive.slide({dirt.right(), y - 35}, 0.3);
  }
  drive.up();
}

// The white outline shows where the part belongs.
void fit(Drive& drive, const Node* part, std::string_view outlines) {
  drive.down(centreOf(part));
  // The outline is looked for after the press, with the part in hand; if none shows, the part is
  // released where it was taken.
  if (const Node* gap = seenNode(outlines)) drive.slide(centreOf(gap) + kBelow, 0.5);
  drive.up();
}

void boxWantedToy(Drive& drive) {
  const Node* wish = seenNode("phasetoyview_popupitem");
  const Node* box = seenNode("toyview2_01_box2");
  // Waits while the box is busy or no wish is shown.
  if (!wish || !box || isBusy(box)) return;
  const Node* toy = seenNode(numbered("phasetoyview_toy", wish->tag()));
  drive.drag(centreOf(toy), centreOf(box));
}

const PlayerOf repairing("ToyView1", untilTheBoard([](Drive& drive) {
                           if (useToolOnToy(drive)) return;
                           if (const Nodes toys = damagedToys(); !toys.empty()) drive.tap(centreOf(toys.front()));
                         }));
const PlayerOf boxing("phase_toyview2", untilTheBoard(boxWantedToy));

}  // namespace

Nodes damagedToys() {
  Nodes toys = allNodes("");
  // Tag 2 marks a toy that still needs repair.
  std::erase_if(toys, [](const Node* node) { return node->tag() != 2; });
  return toys;
}

// Uses at most one tool per call, the first that is ready in this order. False tells the repairing
// player to open another toy.
bool useToolOnToy(Drive& drive) {
  if (const Node* towel = toolAtHand("Toyview1_Tool")) {
    wipe(drive, towel);
  } else if (const Node* needle = toolAtHand("Toyview1Needle_Tool")) {
    drive.drag(centreOf(needle), centreOf(damage()));
  } else if (const Node* robotPart = toolAtHand("ToyView1RobotPlate")) {
    fit(drive, robotPart, "Toyview1_RobotWhiteLine");
  } else if (const Node* dollPart = toolAtHand("ToyView1SupermanPlate")) {
    fit(drive, dollPart, "Toyview1_SupermanWhiteLine");
  } else {
    return false;
  }
  return true;
}

}  // namespace drive
