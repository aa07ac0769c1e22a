#include "Classes/minigame/drinks/phase_coldDrinkview2.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "phase_coldDrinkview2",
    .openingLineDelay = 0.5f,
    .hidesPromotion = true,
    .squeeze = {FrameSettings::Squeezed::SceneLayer, 0.8f, 1.27f},
    .back = {.x = 61 - 123.2f, .narrow = false},
    .boardDelay = 1,
    .popups = {.narrowButtons = false, .boardSpread = 132},
};

}  // namespace

phase_coldDrinkview2::phase_coldDrinkview2() : MiniGame(kFrame) {}
