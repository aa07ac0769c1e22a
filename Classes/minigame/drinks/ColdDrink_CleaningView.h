#pragma once

#include "Classes/minigame/MiniGame.h"

class ColdDrink_CleaningView : public MiniGame {
 public:
  static constexpr std::string_view kName = "ColdDrink_CleaningView";
  ColdDrink_CleaningView();
};
