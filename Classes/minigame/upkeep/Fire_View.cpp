#include "Classes/minigame/upkeep/Fire_View.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "FireView",
    .back = {.z = 5},
    .boardDelay = 3,
    .popups = {.narrowQuitBoard = true},
};

}  // namespace

Fire_View::Fire_View() : MiniGame(kFrame) {}
