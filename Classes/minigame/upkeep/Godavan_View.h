#pragma once

#include "Classes/minigame/MiniGame.h"

class Godavan_View : public MiniGame {
 public:
  static constexpr std::string_view kName = "Godavan_View";
  Godavan_View();
};
