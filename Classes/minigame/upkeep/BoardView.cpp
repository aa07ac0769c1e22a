#include "Classes/minigame/upkeep/BoardView.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "BoardView",
    .boardDelay = 1.5f,
    .popups = {.narrowQuitBoard = true},
};

}  // namespace

BoardView::BoardView() : MiniGame(kFrame) {}
