#include "tools/drive/Player.h"

#include <utility>

namespace drive {
namespace {

constexpr double kPauseBetweenMoves = 0.2;

std::map<std::string_view, Player>& players() {
  static std::map<std::string_view, Player> all;
  return all;
}

// Holds the drive to a deadline for as long as it lives. A player called by another keeps to the sooner of the two.
class Deadline {
 public:
  Deadline(Drive& drive, double seconds)
      : drive_(drive), outer_(std::exchange(drive.deadline, std::min(drive.deadline, drive.now() + seconds))) {}
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
  ~Deadline() { drive_.deadline = outer_; }

 private:
  Drive& drive_;
  const double outer_;
};

// The running scene's player, stopped at the deadline or when it cannot find what it needs.
bool playWithinBudget(Drive& drive) {
  const Deadline deadline(drive, kPlayerBudget);
  try {
    return players().at(drive.sceneName())(drive);
  } catch (const Drive::OutOfTime&) {
    return false;
  } catch (const NotFound&) {
    return false;
  }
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
    while (!isOver()) {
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

const Node* anyOf(Drive& drive, const Nodes& nodes) {
  return nodes.empty() ? nullptr : nodes[drive.randomInt(0, static_cast<int>(nodes.size()) - 1)];
}

bool hasPlayer(std::string_view sceneClass) { return players().contains(sceneClass); }

bool solve(Drive& drive) {
  drive.liftFingers();
  if (!hasPlayer(drive.sceneName())) return false;
  const bool finished = playWithinBudget(drive);
  drive.liftFingers();  // of a player that was stopped halfway through a gesture
  return finished;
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
