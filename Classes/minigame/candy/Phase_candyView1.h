#pragma once

#include "Classes/minigame/MiniGame.h"

class Phase_candyView1 : public MiniGame {
 public:
  static constexpr std::string_view kName = "Phase_candyView1";
  Phase_candyView1();
};
