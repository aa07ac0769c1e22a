#pragma once

#include "Classes/minigame/MiniGame.h"

class Fire_View : public MiniGame {
 public:
  static constexpr std::string_view kName = "Fire_View";
  Fire_View();
};
