#pragma once

#include "Classes/minigame/MiniGame.h"

class Reception_View : public MiniGame {
 public:
  static constexpr std::string_view kName = "Reception_View";
  Reception_View();
};
