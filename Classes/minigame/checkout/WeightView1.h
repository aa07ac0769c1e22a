#pragma once

#include "Classes/minigame/MiniGame.h"

class WeightView1 : public MiniGame {
 public:
  static constexpr std::string_view kName = "WeightView1";
  WeightView1();
};
