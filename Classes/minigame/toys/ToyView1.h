#pragma once

#include "Classes/minigame/MiniGame.h"

class ToyView1 : public MiniGame {
 public:
  static constexpr std::string_view kName = "ToyView1";
  ToyView1();
};
