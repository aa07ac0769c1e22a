#include "Classes/minigame/produce/Vegetabel_view.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Vegetabel_view",
    .squeeze = {FrameSettings::Squeezed::MainLayer, 0.85f, 1.23f},
    .back = {.x = 61 - 88, .narrow = false},
    .boardDelay = 1.5f,
};

}  // namespace

Vegetabel_view::Vegetabel_view() : MiniGame(kFrame) {}
