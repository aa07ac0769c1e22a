#pragma once

#include "Classes/minigame/MiniGame.h"

class phase_toyview2 : public MiniGame {
 public:
  static constexpr std::string_view kName = "phase_toyview2";
  phase_toyview2();
};
