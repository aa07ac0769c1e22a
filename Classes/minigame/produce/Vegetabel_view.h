#pragma once

#include "Classes/minigame/MiniGame.h"

class Vegetabel_view : public MiniGame {
 public:
  static constexpr std::string_view kName = "Vegetabel_view";
  Vegetabel_view();

 private:
  void CreateAll() override { mainLayer = add<Layer>(); }
};
