#include "Classes/minigame/upkeep/Phase_trollyView.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Phase_trollyView",
    .openingLineDelay = 0.5f,
    .inputOffFor = 3,
    .hidesPromotion = true,
    .back = {.narrow = false},
    .boardDelay = 1.1f,
    .popups = {.narrowButtons = false, .boardSpread = 132},
};

FrameSettings frameForScreen() {
  FrameSettings frame = kFrame;
  if (isIphone5) frame.squeeze = {FrameSettings::Squeezed::SceneLayer, 0.85f, 1.2f};
  return frame;
}

}  // namespace

Phase_trollyView::Phase_trollyView() : MiniGame(frameForScreen()) {}
