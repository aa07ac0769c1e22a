/*
 * Plays a shop day as a loop over the scenes. A scene stack deeper than at the start means that a
 * mini-game lies over the floor, to be solved and left; otherwise the floor gets one move per
 * turn. The day succeeds when the day change gives way to a newly built floor, and fails on an
 * unsolved mini-game or an unexpected scene.
 */
#include "Classes/toolkit/Conventions.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

constexpr double kPauseBetweenMoves = 0.25;

// The scene's name alone is not enough: its background must exist too.
bool isFloorBuilt(const Drive& drive) { return drive.sceneName() == "LevelScreen" && anyNode("level_Background"); }

bool awaitMorning(Drive& drive) {
  return drive.waitUntil([&] { return isFloorBuilt(drive); }, 10);
}

// Leads the tool's head to one piece of dirt.
void sweep(Drive& drive, const Node* tool, const Node* dirt) {
  // The offset is in the dirt's parent's space: for dirt at (400, 100) the first cleaner is
  // dragged to (420, 250).
  const Point aboveHead{20, tool->file() == "level_dustcleaner1.png" ? 150.0f : 200.0f};
  drive.drag(centreOf(tool), onScreenBeside(dirt, dirt->position() + aboveHead));
}

const Node* waitingCustomer() {
  for (const Node* bubble : seenNodes("level_thinkingpopup")) {
    if (bubble->parent()->opacity() == kOccupied) return bubble->parent();
  }
  return nullptr;
}

// Does the next thing that the day asks for. It serves every customer, and starts no task that is not marked.
void moveOnTheFloor(Drive& drive) {
  if (const Node* card = seenNode("level_checkin_Paper")) {
    // A card that cannot be tapped yet still ends the move, so nothing else is touched while it
    // shows.
    if (isTappable(card)) drive.drag(centreOf(card), centreOf(anyNode("level_checkin_Clock")));
    return;
  }
  if (const Node* tool = seenNode("level_dustcleaner"), *dirt = seenNode("level_trash"); tool && dirt) {
    return sweep(drive, tool, dirt);
  }
  for (const auto* file : {"level_openClose_Ok", "level_phaseplay"}) {
    const Node* button = seenNode(file);
    if (button && button->parent()->scaleX() == 1) return drive.tap(centreOf(button));
    // A button whose parent is not at full scale is waited for, not passed over.
    if (button) return;
  }
  if (const Node* marker = seenNode("level_levelopenindicationback")) {
    return drive.tap(onScreenBeside(marker, marker->position()));
  }
  if (const Node* customer = waitingCustomer()) drive.tap(centreOf(customer));
}

bool playMiniGame(Drive& drive) { return solve(drive) && leaveMiniGame(drive); }

bool playTheDay(Drive& drive) {
  const int depth = director().depth();
  for (;;) {
    if (director().depth() > depth) {
      if (!playMiniGame(drive)) return false;
    } else if (drive.sceneName() == "LevelScreen") {
      moveOnTheFloor(drive);
    } else {
      return drive.sceneName() == "SunMoonView" && awaitMorning(drive);
    }
    drive.wait(kPauseBetweenMoves);
  }
}

const PlayerOf shopFloor("LevelScreen", playTheDay);
const PlayerOf dayChange("SunMoonView", awaitMorning);

}  // namespace
}  // namespace drive
