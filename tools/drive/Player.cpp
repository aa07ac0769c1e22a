#include "tools/drive/Player.h"

namespace drive {
namespace {

constexpr double kPatience = 600;  // seconds of game time for one mini-game
constexpr double kPauseBetweenMoves = 0.2;

std::map<std::string_view, Player>& players() {
  static std::map<std::string_view, Player> all;
  return all;
}

void tapIfSeen(Drive& drive, std::string_view file) {
  if (const Node* button = seenNode(file)) drive.tap(centreOf(button));
}

}  // namespace

PlayerOf::PlayerOf(std::string_view sceneClass, Player player) { players()[sceneClass] = std::move(player); }

Player untilTheBoard(std::function<void(Drive&)> move) {
  return [move = std::move(move)](Drive& drive) {
    const int depth = engine::director().depth();
    const auto isOver = [=] { return engine::director().depth() != depth || isBoardUp(); };
    for (const double end = drive.now() + kPatience; drive.now() < end && !isOver();) {
      if (isQuitPopupUp()) {
        tapIfSeen(drive, "Phase_quitClose.png");
      } else if (engine::input().isEnabled()) {
        move(drive);
      }
      drive.waitUntil(isOver, kPauseBetweenMoves);
    }
    return isBoardUp();
  };
}

bool hasPlayer(std::string_view sceneClass) { return players().contains(sceneClass); }

bool solve(Drive& drive) {
  drive.liftFingers();
  return hasPlayer(drive.sceneName()) && players().at(drive.sceneName())(drive);
}

bool leaveMiniGame(Drive& drive) {
  const int depth = engine::director().depth();
  const auto isGone = [=] { return engine::director().depth() < depth; };
  for (int tries = 0; tries < 30 && !isGone(); ++tries) {
    tapIfSeen(drive, isBoardUp()       ? "level_openClose_Ok.png"
                     : isQuitPopupUp() ? "Phase_quitRight.png"
                                       : "levelback.png");
    drive.waitUntil(isGone, 0.6);
  }
  return isGone();
}

}  // namespace drive
