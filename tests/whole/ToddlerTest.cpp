// The mini-games have their toddler in minigame/FrameTest.cpp.
#include <sstream>

#include "tests/support/Game.h"
#include "tools/drive/Commands.h"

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

// A scene of the test's own, whose player would play on for ever if it were let.
const PlayerOf endless("Endless", [](Drive& drive) {
  for (const double end = drive.now() + 3 * kPlayerBudget; drive.now() < end;) drive.tap({500, 400});
  return true;
});

TEST(Players, StopAfterTheirBudgetOfGameTimeAndSayThatTheyCouldNotFinish) {
  Game game;
  director().replace(std::make_unique<Scene>("Endless"));
  director().settle();
  const double start = game.now();
  EXPECT_THAT(execute(game, "solve"), testing::HasSubstr("\"error\":\"Endless could not be finished\""));
  EXPECT_NEAR(game.now() - start, kPlayerBudget, 0.1);
  game.wait(1);  // and the deadline is gone with the player
}

// Pictures far larger than the screen, one of them beyond any whole number.
TEST(Toddler, TouchesInsideTheScreenThoughPicturesReachFarBeyondIt) {
  Game game;
  Layer& layer = game.emptyScene();
  for (const auto& [scale, place] : {std::pair{1e37f, Point{0, 0}}, {1e5f, Point{1000, 700}}}) {
    auto* picture = layer.add<Picture>("White_Dot.png");
    picture->setScale(scale);
    picture->setPosition(place);
  }
  mash(game, 20);
  int touches = 0, onAnEdge = 0;
  for (const std::string& line : game.takePlayed()) {
    std::istringstream words(line);
    std::string verb;
    Point point;
    if (!(words >> verb >> point.x >> point.y) || verb == "wait") continue;
    ++touches;
    ASSERT_TRUE((Rect{0, 0, kWindow.width, kWindow.height}.contains(point))) << line;
    onAnEdge += point.x == 0 || point.y == 0 || point.x == kWindow.width || point.y == kWindow.height;
  }
  EXPECT_GT(touches, 100);
  EXPECT_LT(onAnEdge, touches / 10);
}

}  // namespace
