#include "Classes/minigame/checkout/WeightView1.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "WeightView1",
    .boardDelay = 1.5f,
};

}  // namespace

WeightView1::WeightView1() : MiniGame(kFrame) {}
