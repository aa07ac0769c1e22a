#pragma once

#include "Classes/minigame/MiniGame.h"

class phase_coldDrinkview2 : public MiniGame {
 public:
  static constexpr std::string_view kName = "phase_coldDrinkview2";
  phase_coldDrinkview2();
};
