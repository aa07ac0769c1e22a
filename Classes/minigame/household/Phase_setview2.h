#pragma once

#include "Classes/minigame/MiniGame.h"

class Phase_setview2 : public MiniGame {
 public:
  static constexpr std::string_view kName = "Phase_setview2";
  Phase_setview2();
};
