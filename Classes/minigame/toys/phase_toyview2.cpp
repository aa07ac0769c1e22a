#include "Classes/minigame/toys/phase_toyview2.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "phase_toyview2",
    .openingLineDelay = 0.5f,
    .inputOffFor = 1,
    .hidesPromotion = true,
    .squeeze = {FrameSettings::Squeezed::SceneLayer, 0.85f, 1.2f},
    .back = {.x = 61 - 88, .narrow = false},
    .boardDelay = 1.1f,
    .popups = {.narrowButtons = false, .boardSpread = 132},
};

}  // namespace

phase_toyview2::phase_toyview2() : MiniGame(kFrame) {}
