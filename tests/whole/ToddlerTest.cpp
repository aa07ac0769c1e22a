// The mini-games have their toddler in minigame/FrameTest.cpp.
#include "tests/support/Game.h"

namespace {

class EveryScreen : public testing::TestWithParam<std::tuple<const char*, int>> {};
INSTANTIATE_TEST_SUITE_P(, EveryScreen,
                         testing::Combine(testing::Values("Mainscreen", "LevelScreen", "SunMoonView"),
                                          testing::Values(1, 2, 3)),
                         [](const auto& info) {
                           return numbered(std::get<0>(info.param), std::get<1>(info.param), "");
                         });

TEST_P(EveryScreen, StillLeadsThroughADayAfterAToddler) {
  const auto [scene, seed] = GetParam();
  Game game(scene, seed);
  mash(game, 10.0 * seed * seed);
  if (director().depth() > 1) {
    ASSERT_TRUE(solve(game) && leaveMiniGame(game));
  }
  while (game.sceneName() != "LevelScreen") ASSERT_TRUE(solve(game)) << game.sceneName();
  EXPECT_TRUE(solve(game));
}

}  // namespace
