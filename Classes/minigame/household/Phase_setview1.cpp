#include "Classes/minigame/household/Phase_setview1.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Phase_setview1",
    .backKeyDelay = 1,
    .inputOffFor = 3,
    .hidesPromotion = true,
    .squeeze = {FrameSettings::Squeezed::SceneLayer, 0.85f, 1.2f},
    .back = {.x = 61 - 88, .narrow = false, .pulses = false},
    .boardDelay = 2.5f,
    .popups = {.narrowButtons = false, .boardSpread = 88},
};

}  // namespace

Phase_setview1::Phase_setview1() : MiniGame(kFrame) {}
