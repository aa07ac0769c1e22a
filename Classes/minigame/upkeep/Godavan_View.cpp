#include "Classes/minigame/upkeep/Godavan_View.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "GodavanView",
    .boardDelay = 3,
};

}  // namespace

Godavan_View::Godavan_View() : MiniGame(kFrame) {}
