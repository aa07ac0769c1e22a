#pragma once

#include "Classes/minigame/MiniGame.h"

class Phase_setview1 : public MiniGame {
 public:
  static constexpr std::string_view kName = "Phase_setview1";
  Phase_setview1();
};
