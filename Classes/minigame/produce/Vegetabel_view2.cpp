#include "Classes/minigame/produce/Vegetabel_view2.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Vegetabel_view2",
    .squeeze = {FrameSettings::Squeezed::MainLayer, 0.8f, 1.25f},
    .back = {.x = 61 - 88, .narrow = false},
    .boardDelay = 1.5f,
};

}  // namespace

Vegetabel_view2::Vegetabel_view2() : MiniGame(kFrame) {}
