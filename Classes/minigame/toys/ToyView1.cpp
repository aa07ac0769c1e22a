#include "Classes/minigame/toys/ToyView1.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "ToyView1",
    .squeeze = {FrameSettings::Squeezed::SceneLayer, 0.8f, 1.27f},
    .back = {.x = 61 - 132, .narrow = false},
    .boardDelay = 3.5f,
    .popups = {.narrowButtons = false, .boardSpread = 132},
};

}  // namespace

ToyView1::ToyView1() : MiniGame(kFrame) {}
