#pragma once

#include "Classes/minigame/MiniGame.h"

class BoardView : public MiniGame {
 public:
  static constexpr std::string_view kName = "BoardView";
  BoardView();
};
