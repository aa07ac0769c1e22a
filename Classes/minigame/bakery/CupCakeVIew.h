#pragma once

#include "Classes/minigame/MiniGame.h"

class CupCakeVIew : public MiniGame {
 public:
  static constexpr std::string_view kName = "CupCakeVIew";
  CupCakeVIew();

 private:
  void CreateAll() override { mainLayer = add<Layer>(); }
};
