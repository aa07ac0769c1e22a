#pragma once

#include "Classes/minigame/MiniGame.h"

class Vegetabel_view2 : public MiniGame {
 public:
  static constexpr std::string_view kName = "Vegetabel_view2";
  Vegetabel_view2();

 private:
  void CreateAll() override { mainLayer = add<Layer>(); }
};
