#include "Classes/minigame/drinks/ColdDrink_CleaningView.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "ColdDrink_CleaningView",
    .openingLineDelay = 0.7f,
    .squeeze = {FrameSettings::Squeezed::SceneLayer, 0.8f, 1.3f},
    .back = {.x = 61 - 123.2f, .narrow = false},
    .boardDelay = 3,
    .popups = {.narrowButtons = false, .boardSpread = 132},
};

}  // namespace

ColdDrink_CleaningView::ColdDrink_CleaningView() : MiniGame(kFrame) {}
