// A fixture for what needs no scene of the game: an empty layer, and a trail of what has happened.
#pragma once

#include "tests/support/Game.h"

class Stage : public testing::Test {
 protected:
  void frames(int count) { game.wait(count * kFrameSeconds); }
  Action note(std::string word) {
    return call([this, word] { trail += word; });
  }
  // A picture of 32 x 32.
  Picture* dot(Point place = {}, int z = 0) { return createSprite(&layer, "White_Dot.png", place, z); }

  Game game;
  Layer& layer = game.emptyScene();
  std::string trail;
};
