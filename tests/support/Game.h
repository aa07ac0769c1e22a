// What the tests of scenes share: a launched game, and ways to ask about it.
#pragma once

#include "Classes/toolkit/Toolkit.h"
#include "tests/support/Basics.h"
#include "tools/drive/Player.h"

using namespace drive;

namespace engine {
inline void PrintTo(Point point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }
}  // namespace engine

// When it ends, it fails the test if anything was missing.
class Game : public Drive {
 public:
  explicit Game(Launch launch = {});
  // Launched, with that scene opened over or in place of an empty one.
  explicit Game(std::string_view sceneClass, std::uint32_t seed = 1);
  ~Game();

  // Puts an empty scene in place of the running one, and gives its layer.
  Layer& emptyScene();
  int timesPlayed(std::string_view sound) const;
  std::vector<std::string> hostMethods() const;
  std::vector<std::string> looping() const;
  // Carries out driver commands, one a line: a replay of what `solve` or `mash` played.
  void replay(const std::string& lines);

  // Waits for the dragging hand, and gives the points on the screen that it starts and ends at.
  struct Stroke {
    Point from, to;
  };
  std::optional<Stroke> watchDragHint(double patience = 10);
  // Does just what the dragging hand shows. False if there is none.
  bool followDragHint(double patience = 10);

  bool mayMissFiles = false;
};

// By touch, from the launch to a floor that is built.
void reachTheFloor(Game& game);
