#pragma once

#include "Classes/minigame/MiniGame.h"

class Phase_trollyView : public MiniGame {
 public:
  static constexpr std::string_view kName = "Phase_trollyView";
  Phase_trollyView();
};
