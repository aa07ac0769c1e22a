// The supermarket floor.
#pragma once

#include "Classes/toolkit/Toolkit.h"

class LevelScreen : public Layer {
 public:
  static constexpr std::string_view kName = "LevelScreen";
  void init() {}
};
