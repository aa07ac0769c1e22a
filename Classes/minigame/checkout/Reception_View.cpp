#include "Classes/minigame/checkout/Reception_View.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Reception_View",
};

}  // namespace

Reception_View::Reception_View() : MiniGame(kFrame) {}
