// Covers its scene for two seconds with a trolley and a bar that fills. It loads nothing, and takes no touches.
#pragma once

#include "Classes/toolkit/Toolkit.h"

// The pictures of a loading overlay.
class LoadingArt : public Layer {
 public:
  static constexpr float kFillSeconds = 2;
  LoadingArt();
  // Fills the bar from empty, with the runner going along it.
  void fill();

 private:
  ProgressBar* bar;
  Picture* runner;
};

class Loading_Screen : public Layer {
 public:
  // Hidden until it is shown.
  Loading_Screen();
  void Show_LoadingScreen();

 private:
  void Hide_LoadingScreen() { innerLayer->setScale(0); }

  LoadingArt* innerLayer;
};
