#pragma once

#include "Classes/minigame/MiniGame.h"

class Phase_candyview2 : public MiniGame {
 public:
  static constexpr std::string_view kName = "Phase_candyview2";
  Phase_candyview2();
};
