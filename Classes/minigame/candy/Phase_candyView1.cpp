#include "Classes/minigame/candy/Phase_candyView1.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Phase_candyView1",
    .openingLineDelay = 0.5f,
    .inputOffFor = 2,
    .hidesPromotion = true,
    .boardDelay = 1,
};

}  // namespace

Phase_candyView1::Phase_candyView1() : MiniGame(kFrame) {}
