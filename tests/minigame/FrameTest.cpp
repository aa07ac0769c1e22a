/*
 * Runs every mini game of the table through the behaviour they share: leaving by several paths,
 * being won by touch, and being won after random mashing. Separate tests pin down the back key's
 * delay, the logging of touches and the quit popup. The table's names are the test parameters, so
 * a new entry is covered without a change here. Each run builds its own Game, and a few globals
 * such as whichphase and cleaningDone are set or read beside it.
 */
#include "Classes/floor/MiniGameTable.h"
#include "engine/Log.h"
#include "tests/support/Game.h"
#include "tests/support/Ink.h"

namespace {

std::vector<std::string_view> gameNames() {
  std::vector<std::string_view> names;
  for (const MiniGameEntry& entry : miniGames()) names.push_back(entry.name);
  return names;
}

class EveryMiniGame : public testing::TestWithParam<std::string_view> {};
// The table's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryMiniGame, testing::ValuesIn(gameNames()),
                         [](const auto& info) { return std::string(info.param); });

// A game may ignore the button for a while, as during a cartoon.
void openQuitPopup(Game& game) {
  // Gives up after ten tries without failing, so it is up to the caller to notice that no popup
  // came.
  for (int tries = 0; tries < 10 && !isQuitPopupUp(); ++tries) {
    game.tap(centreOf(anyNode("levelback.png")));
    game.waitUntil(isQuitPopupUp, 1);
  }
}

TEST_P(EveryMiniGame, LeavesOnceAndInSilenceByEachOfTheThreePaths) {
  const std::map<std::string_view, std::function<void(Game&)>> paths{
      {"back key", [](Game& game) { game.back(); }},
      {"yes",
       [](Game& game) {
         openQuitPopup(game);
         EXPECT_TRUE(Ink(*seenNode("Complete_PopupBg.png")).coversEvenly({0, 0, kWindow.width, kWindow.height}));
         game.tap(centreOf(anyNode("Phase_quitRight.png")));
         EXPECT_FALSE(input().isEnabled());
       }},
      {"OK, twice, and then the key",
       [](Game& game) {
         // A failed ASSERT leaves just this lambda; the checks after leave() still run.
         ASSERT_TRUE(solve(game));
         for (int tap = 0; tap < 2; ++tap) game.tap(centreOf(anyNode("level_openClose_Ok.png")));
         game.back();
       }},
  };
  for (const auto& [name, leave] : paths) {
    SCOPED_TRACE(name);
    Game game(GetParam());
    // A value other than kNoPhase, so that the check below shows that leaving resets it.
    whichphase = 1;
    game.wait(5);
    game.waitUntil([] { return input().isEnabled(); }, 20);
    leave(game);
    game.wait(3);
    EXPECT_EQ(game.sceneName(), "Empty");
    // Exactly one, even on the path that asks to leave three times.
    EXPECT_EQ(cleaningDone, 1);
    EXPECT_EQ(whichphase, kNoPhase);
    EXPECT_THAT(game.looping(), IsEmpty());
  }
}

TEST_P(EveryMiniGame, IsWonByTouchOverSeveralSeeds) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    Game game(GetParam(), seed);
    EXPECT_TRUE(solve(game)) << "seed " << seed;
  }
}

TEST_P(EveryMiniGame, CanStillBeWonAfterAToddler) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Game game(GetParam(), seed);
    // The argument grows from 12 to 72 with the seed, so solve() has to start from more and more
    // disturbed states.
    mash(game, 12.0 * seed);
    EXPECT_TRUE(solve(game));
    EXPECT_TRUE(leaveMiniGame(game));
    EXPECT_THAT(game.looping(), IsEmpty());
  }
}

TEST(Frame, TheBackKeyIsDeafUntilItIsArmed) {
  Game game("Reception_View");
  game.wait(4.9);
  game.back();
  // The early press must not be remembered either: the scene is still there at 5.1 seconds, and a
  // fresh press then leaves it.
  game.wait(0.2);
  EXPECT_EQ(game.sceneName(), "Reception_View");
  game.back();
  EXPECT_EQ(game.sceneName(), "Empty");
}

TEST(Frame, ATouchIsLoggedInTheSceneLayersUnitsWhereOnlyTheMainLayerIsSqueezed) {
  Game game("Vegetabel_view2");
  std::vector<std::string> logged;
  const LogSink usual = setLogSink([&](std::string_view, std::string_view text) { logged.emplace_back(text); });
  game.tap({100, 400});
  // The sink refers to the local `logged`, so it has to be taken out before the test ends.
  setLogSink(usual);
  EXPECT_THAT(logged, Contains("Vec2(POSX*100,POSY*400)"));
}

TEST(Frame, TheQuitPopupAnswersOnlyAtFullSizeAndCloseResumesTheGame) {
  Game game("Reception_View");
  game.tap(centreOf(anyNode("levelback.png")));
  // After 0.4 seconds the popup is still growing, so the tap on its button must have no effect.
  game.wait(0.4);
  game.tap(centreOf(anyNode("Phase_quitRight.png")));
  game.wait(1);
  ASSERT_TRUE(isQuitPopupUp());
  game.tap(centreOf(anyNode("Phase_quitClose.png")));
  game.wait(2);
  EXPECT_FALSE(seenNode("Phase_quitBoard.png"));
  EXPECT_EQ(game.sceneName(), "Reception_View");
  EXPECT_TRUE(input().isEnabled());
}

}  // namespace
