#include "Classes/minigame/household/Phase_setview2.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Phase_setview2",
    .openingLineDelay = 0.5f,
    .hidesPromotion = true,
    .squeeze = {FrameSettings::Squeezed::SceneLayer, 0.85f, 1.2f},
    .back = {.x = 61 - 88, .narrow = false, .pulses = false},
    .popups = {.narrowButtons = false, .boardSpread = 110},
};

}  // namespace

Phase_setview2::Phase_setview2() : MiniGame(kFrame) {}
