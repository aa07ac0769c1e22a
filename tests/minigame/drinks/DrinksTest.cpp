/*
 * Plays two drink machine scenes: one is cleaned with spray, sponge and towel in turn, the other
 * sells a drink for coins. The cleaning tests sweep a tool over the machine and read progress from
 * the opacity of drops, dots and bubbles. The selling tests pay coin by coin, then choose a drink
 * and check lights, sounds and the ending.
 */
#include "tests/support/Game.h"

namespace {

constexpr auto kCleaning = "ColdDrink_CleaningView";
constexpr auto kSelling = "phase_coldDrinkview2";

// Opacity must match exactly, as the scene uses it to mark progress: 255 for a finished drop, 254
// for a counted dot, 0 for a bubble that is gone.
int countAt(std::string_view file, int opacity) {
  return static_cast<int>(std::ranges::count(allNodes(file), opacity, &Node::opacity));
}

// Takes the tool and goes over the whole machine in rows, each in `rowSeconds`.
void scrub(Game& game, const char* tool, double rowSeconds, float rowGap = 30) {
  game.down(centreOf(seenNode(tool)));
  // Each turn draws two rows, one rightwards and one leftwards. A gap of 30 gives ten turns from y
  // 620 to 80, the last row at 50; a gap of 50 gives six turns and ends at 70. The finger stays
  // down throughout.
  for (float y = 620; y > 30; y -= 2 * rowGap) {
    game.slide({440.0f + game.randomInt(-60, 60), y}, rowSeconds);
    game.slide({860.0f + game.randomInt(-60, 60), y - rowGap}, rowSeconds);
  }
  game.up();
}

void reachTheTowel(Game& game) {
  for (const char* tool : {"Cd_Sprey-2", "cd_Sponge"}) {
    scrub(game, tool, 0.5);
    game.wait(3);
  }
}

TEST(Cleaning, IsWonWithSlowStrokesAndWithFastOnes) {
  for (const double rowSeconds : {1.5, 0.05}) {
    Game game(kCleaning);
    game.wait(5);
    for (const char* tool : {"Cd_Sprey-2", "cd_Sponge", "cd_Towel-1"}) {
      // The wait runs after each pass and before the tool is looked for again, so a finished tool
      // has time to leave and the next to arrive. The limit of 40 keeps a tool that never finishes
      // from hanging the test.
      for (int pass = 0; pass < 40 && seenNode(tool); ++pass, game.wait(3)) scrub(game, tool, rowSeconds);
    }
    EXPECT_TRUE(game.waitUntil(isBoardUp, 5)) << rowSeconds;
    EXPECT_THAT(game.sounds, testing::IsSupersetOf({"First Prinkle Some Water.mp3", "spray.mp3", "Apply some Soap.mp3",
                                                    "Sponge rub.mp3", "Now wipe it.mp3", "towel.mp3",
                                                    "Great you did it good job.mp3", "particle.mp3"}));
    EXPECT_EQ(game.timesPlayed("tool entry.mp3"), 3);
    EXPECT_THAT(game.looping(), IsEmpty());
  }
}

TEST(Cleaning, ADropCountsAtTheSixthMoveAndTheArrowPointsAtOneThatIsLeft) {
  Game game(kCleaning);
  const Node* drop = anyNode("cd_water0");
  const Point below = onScreenBeside(drop, drop->position() - Point{35, 133});
  game.down(centreOf(seenNode("Cd_Sprey-2")));
  // Every move goes to a new point, and so does the sixth, which returns to the start. Opacity
  // stands at 175 after five and jumps by 80 to full at the sixth.
  for (float move = 1; move <= 5; ++move) game.move(below + Point{move, 0});
  EXPECT_EQ(drop->opacity(), 175);
  game.move(below);
  EXPECT_EQ(drop->opacity(), 255);
  game.up();
  game.wait(3.05);
  const Point shown = seenNode("Common_Arrow")->position() - Point{0, 70};
  EXPECT_TRUE(std::ranges::any_of(allNodes("cd_water"), [&](const Node* other) {
    // Below 255 the drop is unfinished, so the arrow must not point at one already done.
    return other->opacity() < 255 && distance(other->position(), shown) < 5;
  }));
}

TEST(Cleaning, OneBriskMoveErasesAndCountsAlongItsWholeLength) {
  Game game(kCleaning);
  reachTheTowel(game);
  game.down(centreOf(seenNode("cd_Towel-1")));
  game.move({450, 300});
  // Counted after the towel has arrived, so that only the single 400 unit move that follows is
  // measured. Erasing just at its two ends would not reach 30 more dots.
  const int before = countAt("White_Dot", 254);
  game.move({850, 300});
  EXPECT_GT(countAt("White_Dot", 254) - before, 30);
}

TEST(Cleaning, ATowelThatBarelyMovesCountsWhatItsTurningBrushReaches) {
  Game game(kCleaning);
  reachTheTowel(game);
  game.down(centreOf(seenNode("cd_Towel-1")));
  game.move({650, 300});
  const Nodes dots = allNodes("White_Dot");
  // The brush is itself one of the dots, told apart by the action it is running.
  const Node* brush = *std::ranges::find_if(dots, isBusy);
  for (int move = 1; move <= 6; ++move) {
    // Taken before the move, because the brush turns and its box changes with it. After the move,
    // no other dot that still answers touches may lie within this box.
    const Rect reach = brush->box();
    game.move({650, 300 + 0.1f * move});
    for (const Node* dot : dots) EXPECT_FALSE(dot != brush && isTappable(dot) && dot->box().intersects(reach));
  }
}

TEST(Cleaning, BubblesLeftAfterTheLastDustCanStillBeWiped) {
  Game game(kCleaning);
  reachTheTowel(game);
  scrub(game, "cd_Towel-1", kFrameSeconds, 50);
  game.wait(1);
  // These two set up the case: the dots are counted while bubbles remain. They are asserted
  // because winning from any other state would not show what is tested.
  ASSERT_EQ(countAt("White_Dot", 254), 269);
  ASSERT_LT(countAt("cd_Bubble", 0), 80);
  EXPECT_TRUE(solve(game));
}

void pay(Game& game, const Node* coin) { game.drag(centreOf(coin), onScreenBeside(coin, {863, 427}), 0.1); }

// Ends when no coin is in view, so each payment has to take its coin out of sight.
void payAll(Game& game) {
  while (const Node* coin = seenNode("colddrinkview2_usecoin")) pay(game, coin);
}

TEST(Selling, DoingWhatTheHintsShowSellsTheWantedDrink) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Game game(kSelling, seed);
    game.wait(2.5);
    // The coins are counted before the first stroke, since paying removes them from view.
    for (std::size_t coins = allNodes("colddrinkview2_usecoin").size(); coins > 0; --coins)
      ASSERT_TRUE(game.followDragHint());
    ASSERT_TRUE(game.waitUntil([] { return seenNode("Common_Arrow"); }, 3));
    game.tap(centreOf(seenNode("Common_Arrow")) - Point{0, 50});
    ASSERT_TRUE(game.followDragHint());
    EXPECT_TRUE(game.waitUntil(isBoardUp, 2.3));
    EXPECT_EQ(game.timesPlayed("put the coins as per your cold drink.mp3"), 1);
    EXPECT_THAT(game.sounds, testing::Each(testing::Not(testing::ContainsRegex("^(not this|thats)"))));
  }
}

TEST(Selling, ThePileNeverPassesNineCoinsAndEachCoinLightsExactlyWhatItsCreditCovers) {
  constexpr std::array kPrices{3.0, 1.5, 2.0, 0.5, 3.0, 2.5, 2.0, 2.0, 2.5};
  Game game;
  bool metTwoAndAHalf = false;
  for (int visit = 0; visit < 150; ++visit) {
    game.emptyScene();
    game.open(kSelling);
    ASSERT_LE(allNodes("colddrinkview2_usecoin").size(), 9);
    double credit = 0;
    while (const Node* coin = seenNode("colddrinkview2_usecoin")) {
      pay(game, coin);
      credit = std::stod(seenTexts().front());
      metTwoAndAHalf |= credit == 2.5;
      // A credit of 2.0 covers five of the nine prices, and 2.5 covers seven.
      ASSERT_EQ(seenNodes("colddrinkview2_Lighton").size(),
                std::ranges::count_if(kPrices, [=](double p) { return p <= credit; }));
    }
    const Node* wish = seenNode("coldrinkview2_Thinking")->children().front().get();
    // The character before the four of the extension is the drink's number: 4 gives index 3, a
    // price of 0.5. The pile must be worth more than the wished drink costs, not just as much.
    ASSERT_GT(credit, kPrices[wish->file()[wish->file().size() - 5] - '1']);
    director().pop();
    director().settle();
  }
  // Guards against a run in which the 2.5 case never came up.
  EXPECT_TRUE(metTwoAndAHalf);
}

TEST(Selling, AWrongDrinkIsScoldedButStillEndsTheGame) {
  for (std::uint32_t seed = 1;; ++seed) {
    Game game(kSelling, seed);
    // A second picture of drink 4 means that it is the one wished for, so buying it would not be
    // wrong. Try the next seed.
    if (allNodes("candyview2_drink4").size() == 2) continue;
    payAll(game);
    game.tap(centreOf(seenNode("candyview2_drink4")) - Point{0, 65});
    EXPECT_THAT(game.sounds, Contains(testing::ContainsRegex("^(not this|thats)")));
    EXPECT_FALSE(seenNode("coldrinkview2_Plate"));
    ASSERT_TRUE(game.followDragHint());
    EXPECT_TRUE(game.waitUntil(isBoardUp, 2.3));
    return;
  }
}

}  // namespace
