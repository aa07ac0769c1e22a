#include "Classes/minigame/candy/Phase_candyview2.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Phase_candyView2",
    .openingLineDelay = 0.5f,
    .inputOffFor = 2,
    .hidesPromotion = true,
    .boardDelay = 1,
};

}  // namespace

Phase_candyview2::Phase_candyview2() : MiniGame(kFrame) {}
