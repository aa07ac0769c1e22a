// The mini-games have their toddler in minigame/FrameTest.cpp.
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/DamagedPack.h"
#include "tests/support/Game.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Scenes.h"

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

struct Fingers {
  int began = 0, ended = 0;
  auto operator<=>(const Fingers&) const = default;
};
Fingers counted;

// Puts a scene of that name in place of the running one, whose layer counts in `counted` the fingers that come down
// and lift.
void openCounting(std::string name) {
  auto scene = std::make_unique<Scene>(std::move(name));
  Layer& layer = *scene->add<Layer>();
  layer.listeners().began = [](const Touch&) { return ++counted.began, true; };
  layer.listeners().ended = [](const Touch&) { ++counted.ended; };
  director().replace(std::move(scene));
  director().settle();
  counted = {};
}

// Scenes of the test's own, whose players would play on for ever if they were let. A gesture of the endless one takes
// seven frames, which do not divide the budget, so it is stopped with a finger down.
const PlayerOf endless("Endless", [](Drive& drive) {
  for (const double end = drive.now() + 3 * kPlayerBudget; drive.now() < end;) {
    drive.drag({500, 400}, {600, 400}, 5 * kFrameSeconds);
  }
  return true;
});
// It hands over to the endless one, which then keeps to the time that is left.
const PlayerOf nesting("Nesting", [](Drive& drive) {
  drive.wait(1000);
  openCounting("Endless");
  return solve(drive);
});

TEST(Players, StopAfterTheirBudgetOfGameTimeAndSayThatTheyCouldNotFinish) {
  constexpr double kBudget = 1800;  // as the driver's documentation gives it
  for (const char* scene : {"Endless", "Nesting"}) {
    SCOPED_TRACE(scene);
    Game game;
    openCounting(scene);
    const double start = game.now();
    EXPECT_THAT(execute(game, "solve"), testing::HasSubstr("could not be finished\""));
    EXPECT_NEAR(game.now() - start, kBudget, 0.1);
    EXPECT_GT(counted.began, 1000);
    EXPECT_EQ(counted.began, counted.ended) << "no finger is left down";
    game.wait(1);  // and the deadline is gone with the player
  }
}

TEST(Players, WhatAStoppedPlayerPlayedReplaysToTheSameState) {
  std::string played, state;
  Fingers fingers;
  double seconds = 0;
  {
    Game game;
    openCounting("Endless");
    const auto answer = nlohmann::json::parse(execute(game, "solve"));
    for (const auto& line : answer["played"]) played += line.get<std::string>() + "\n";
    std::tie(fingers, seconds, state) = std::tuple(counted, game.now(), execute(game, "state"));
  }
  Game game;
  openCounting("Endless");
  game.replay(played);
  EXPECT_EQ(counted, fingers);
  EXPECT_EQ(game.now(), seconds);
  EXPECT_EQ(execute(game, "state"), state);
}

// Every picture at a size beyond reason, larger than the screen, or too thin to be seen, or both. Each run answers:
// its player finishes, or says that it could not; the deadline here, which stops it sooner, may also answer.
TEST(Players, AnswerInEverySceneWhenThePicturesHaveAbsurdSizes) {
  constexpr double kSecondsEach = 20;
  for (const char* size : {"4096 4096", "1e-30 4096", "4096 1e-30", "1e-30 1e-30"}) {
    SCOPED_TRACE(size);
    const TemporaryFolder pack;
    copyResized(pack.path, size, [](const auto&) { return true; });
    Game game({.assets = pack.path});
    game.mayMissFiles = true;
    for (const SceneClass& scene : sceneClasses()) {
      SCOPED_TRACE(scene.name);
      game.open(scene.name);
      mash(game, 3);
      game.deadline = game.now() + kSecondsEach;
      EXPECT_THAT(execute(game, "solve"),
                  testing::AnyOf(testing::StartsWith(R"({"ok":true)"), testing::HasSubstr(R"(could not be finished")"),
                                 testing::HasSubstr(R"("error":"out of time")")));
      game.deadline = std::numeric_limits<double>::infinity();
      game.liftFingers();
    }
  }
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
