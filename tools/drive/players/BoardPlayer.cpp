#include "Classes/minigame/upkeep/BoardCatalogue.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

using namespace sign;

constexpr Point kOnTheSign{308, 400};
constexpr Point kBelowMiddleSlot{317, 203};
constexpr double kPageTurn = 1.1;

bool isBigBoardOpen() { return seenNode("BV_BigBoard") != nullptr; }

void tapAndWait(Drive& drive, Point point, double seconds) {
  drive.tap(point);
  drive.wait(seconds);
}

void chooseAnyItem(Drive& drive, int category) {
  const Node* chosen = anyOf(drive, seenNodes(numbered("BVPanel", category, "_Object_")));
  if (!chosen) return;
  const Point thumb = centreOf(chosen);
  if (category == kStickers) return drive.drag(thumb, kBelowMiddleSlot);
  tapAndWait(drive, thumb, 0.3);
}

// The panel of categories is made first, so its arrows are the hindmost.
void openCategory(Drive& drive, int category) {
  const Node* button = found(anyNode(numbered("BVPanel", category))).parent();
  if (!isSeen(button)) {
    tapAndWait(drive, centreOf(allNodes(category < kFrame ? "BVUp" : "BVDown").front()), kPageTurn);
  }
  tapAndWait(drive, centreOf(button), 0.6);
}

// Nothing shows which categories are done, so until the tick appears it goes through them all.
void designSign(Drive& drive) {
  drive.wait(kPageTurn);
  if (isQuitPopupUp() || isBoardUp()) return;
  if (isBigBoardOpen()) return drive.tap(kOnTheSign);
  if (const Node* tick = seenNode("cupcake_Right.png")) return drive.tap(centreOf(tick));
  chooseAnyItem(drive, kStand);
  tapAndWait(drive, centreOf(anyNode("BV_SmallBoard.png")), 1.3);
  for (int category = kTitle; category <= kLastCategory; ++category) {
    openCategory(drive, category);
    chooseAnyItem(drive, category);
  }
}

const PlayerOf board("BoardView", untilTheBoard(designSign));

}  // namespace
}  // namespace drive
