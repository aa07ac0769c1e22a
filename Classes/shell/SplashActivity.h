// The first scene: a picture, for a moment, and then the home screen.
#pragma once

#include "Classes/toolkit/Toolkit.h"

class SplashActivity : public Layer {
 public:
  static constexpr std::string_view kName = "SplashActivity";
  // Every pack of baked assets holds it, and the launch shows it first.
  static constexpr std::string_view kPicture = "Default.png";
  void init();

 private:
  void Navigate();
};
