#include <algorithm>

#include "tools/drive/Player.h"

namespace drive {
namespace {

using engine::kFrameSeconds;
using engine::kWindow;

// Within the part of the box that is on the screen, however large or far off the box is.
Point pointIn(Drive& drive, const engine::Rect& box) {
  const auto along = [&](float from, float to, float limit) {
    const auto onScreen = [=](float at) { return static_cast<int>(at > 0 ? std::min(at, limit) : 0); };
    const int one = onScreen(from), other = onScreen(to);
    return static_cast<float>(drive.randomInt(std::min(one, other), std::max(one, other)));
  };
  return {along(box.x, box.right(), kWindow.width), along(box.y, box.top(), kWindow.height)};
}

// Mostly on a picture that can be seen.
Point aim(Drive& drive) {
  const Nodes seen = seenNodes("");
  if (seen.empty() || drive.randomInt(0, 3) == 0) return pointIn(drive, {0, 0, kWindow.width, kWindow.height});
  return pointIn(drive, seen[drive.randomInt(0, static_cast<int>(seen.size()) - 1)]->screenBox());
}

bool endsTheVisit(const Drive& drive, Point point) {
  const auto hits = [&](std::string_view file) {
    return std::ranges::any_of(seenNodes(file), [&](const Node* button) {
      const engine::Rect box = button->screenBox();
      return engine::Rect{box.x - 1, box.y - 1, box.width + 2, box.height + 2}.contains(point);
    });
  };
  if (drive.sceneName() == "LevelScreen") return hits("levelback.png");
  return hits("Phase_quitRight.png") || hits("level_openClose_Ok.png");
}

// Presses, wanders through `turns` points and lifts.
void gesture(Drive& drive, Point start, int turns, int mostFramesEach) {
  if (endsTheVisit(drive, start)) return drive.wait(kFrameSeconds);
  drive.down(start);
  for (int turn = 0; turn < turns; ++turn) {
    const Point next = aim(drive);
    drive.slide(next, drive.randomInt(1, mostFramesEach) * kFrameSeconds);
  }
  drive.up();
}

// With the quit pop-up left up, the rest of the mash would never reach the game.
Point nextStart(Drive& drive) {
  const Node* close = isQuitPopupUp() ? seenNode("Phase_quitClose.png") : nullptr;
  return close && drive.randomInt(0, 2) == 0 ? centreOf(close) : aim(drive);
}

}  // namespace

void mash(Drive& drive, double seconds) {
  struct Habit {
    int times, turns, mostFramesEach;
  };
  // A tap, a double tap, a flick, a drag and a scribble.
  constexpr std::array<Habit, 5> kHabits{{{1, 0, 1}, {2, 0, 1}, {1, 1, 4}, {1, 1, 30}, {1, 4, 15}}};
  for (const double end = drive.now() + seconds; drive.now() < end;) {
    const Habit habit = kHabits[drive.randomInt(0, kHabits.size() - 1)];
    const Point start = nextStart(drive);
    for (int time = 0; time < habit.times; ++time) gesture(drive, start, habit.turns, habit.mostFramesEach);
    if (drive.randomInt(0, 1) == 0) drive.wait(drive.randomInt(1, 20) * kFrameSeconds);
  }
}

}  // namespace drive
