#include "Classes/minigame/bakery/CupCakeVIew.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "CupCakeView",
    .openingLineDelay = 0.5f,
    .inputOffFor = 2,
    .hidesPromotion = true,
    .squeeze = {FrameSettings::Squeezed::MainLayer, 0.8f, 1.25f},
    .back = {.x = 61 - 118.8f, .narrow = false},
    .boardDelay = 2.5f,
};

}  // namespace

CupCakeVIew::CupCakeVIew() : MiniGame(kFrame) {}
