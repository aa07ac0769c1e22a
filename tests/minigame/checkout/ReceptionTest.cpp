/*
 * Drives the checkout scene with simulated touches, from scanning ten goods through handing out
 * change to taking the bill, and judges it by sounds, label texts, node positions and drawn
 * pixels. Every test builds its own Game, and the helpers bring it to the stage wanted. The waits
 * have to match the scene's animations, because a stroke made too early finds nothing to pick up.
 */
#include "engine/Label.h"
#include "tests/support/Game.h"
#include "tests/support/Ink.h"

namespace {

constexpr Point kBelt{144, 231};
constexpr Point kBelowScanner{720, 150};

// The barcode hangs on the good, so its parent is the good now in view. Call this only while a
// barcode is visible, since the result is dereferenced at once.
const Node* good() { return seenNode("Wv_barcode")->parent(); }

void scanGoods(Game& game, int count) {
  game.wait(2);
  for (int i = 0; i < count; ++i) {
    game.drag(kBelt, kBelowScanner);
    // The price shows 1.75 seconds after a scan starts and the next good rests on the belt by
    // 4.05, so a shorter wait could miss it.
    game.wait(4.1);
  }
}

void reachPayment(Game& game) {
  scanGoods(game, 10);
  game.wait(1.5);
}

// The first visible label in tree order, or null when there is none.
const engine::Label* priceDisplay() {
  for (const Node* node : director().runningScene()->flattened()) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node); label && isSeen(label)) return label;
  }
  return nullptr;
}

TEST(Reception, DoingWhatTheHintsShowWinsTheGame) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Game game("Reception_View", seed);
    int strokes = 0;
    while (!isBoardUp() && strokes < 20 && game.followDragHint()) ++strokes;
    EXPECT_TRUE(isBoardUp());
    // Ten goods, one stroke for each coin that lands in the drawer, and one for the bill.
    EXPECT_EQ(strokes, 10 + game.timesPlayed("Coin Put in Drawer.mp3") + 1);
    EXPECT_THAT(game.sounds,
                testing::IsSupersetOf({"Time for billing.mp3", "Scan the items.mp3", "Drawer open.mp3",
                                       "Give the change.mp3", "Drawer close.mp3", "bill come out from machine.mp3",
                                       "bill tear.mp3", "Take your bill.mp3", "Thank You.mp3", "particle.mp3"}));
    EXPECT_EQ(game.timesPlayed("Arrange the money on the right place.mp3"), 1);
    EXPECT_EQ(game.timesPlayed("Barcode scanner.mp3"), 30);
  }
}

TEST(Reception, AScanShowsItsPriceAfterTheLightsAndThenBringsTheNextGood) {
  Game game("Reception_View");
  game.wait(2);
  game.down(kBelt);
  game.move(kBelowScanner);
  // The finger is still down at y 150, yet the good already sits at 220: the scan starts on the
  // move, not on release.
  EXPECT_EQ(good()->position(), (Point{720, 220}));
  EXPECT_FALSE(input().isEnabled());
  game.wait(1.6);
  EXPECT_THAT(seenTexts(), ElementsAre("00.00"));
  game.wait(0.15);
  EXPECT_THAT(seenTexts(), ElementsAre("1.25"));
  game.wait(2.3);
  EXPECT_EQ(good()->file(), "setview1_book1.png");
  EXPECT_EQ(good()->position(), kBelt);
}

TEST(Reception, AGoodComesToRestOnTheBeltWhereverItWasCaughtAndLetGo) {
  Game game("Reception_View");
  game.wait(1.4);
  game.drag({10, 231}, {0, 600}, 0.1);
  game.wait(0.05);
  // The good is still moving, so its centre is read only now.
  game.drag(centreOf(good()), {300, 600}, 0.05);
  game.wait(2);
  EXPECT_EQ(good()->position(), kBelt);
  EXPECT_THAT(seenTexts(), ElementsAre("00.00"));
}

TEST(Reception, BeforeTheFirstGoodOnlyTheBackButtonAnswers) {
  Game game("Reception_View");
  game.drag(kBelt, kBelowScanner, 0.1);
  EXPECT_THAT(game.sounds, IsEmpty());
  game.tap({61, 700});
  EXPECT_TRUE(game.waitUntil(isQuitPopupUp, 0.6));
}

TEST(Reception, ABeltThatStartsWhileLeavingDoesNotDroneOn) {
  Game game("Reception_View");
  game.wait(2);
  game.drag(kBelt, kBelowScanner, 0.02);
  game.wait(1);
  game.tap({61, 700});
  game.wait(1.7);
  game.tap({399, 268});
  game.wait(1);
  // The first play brought the first good. The second shows that the belt did start again while
  // leaving, without which the empty list of loops would prove nothing.
  EXPECT_EQ(game.timesPlayed("Conveyor belt.mp3"), 2);
  EXPECT_THAT(game.looping(), IsEmpty());
}

TEST(Reception, MoneyInTheWrongPlaceFliesBackToTheHand) {
  Game game("Reception_View");
  reachPayment(game);
  const Node* coin = seenNode("RV_BigMoney");
  const Point home = coin->position();
  game.down(centreOf(coin));
  game.move(centreOf(seenNode("RV_SmallMoney1")) - Point{0, 80});
  game.up();
  game.wait(1);
  EXPECT_EQ(coin->position(), home);
  EXPECT_TRUE(isTappable(coin));
  EXPECT_EQ(game.timesPlayed("Coin Put in Drawer.mp3"), 0);
}

TEST(Reception, ThePrintedBillAndTheBackButtonLeaveTheTotalInView) {
  Game game("Reception_View");
  while (game.timesPlayed("Drawer open.mp3") == 0 || seenNode("RV_BigMoney")) ASSERT_TRUE(game.followDragHint());
  game.wait(1.5);
  const Node* bill = seenNode("Rv_Bill");
  ASSERT_TRUE(bill);
  EXPECT_EQ(bill->scaleY(), 1);
  ASSERT_TRUE(priceDisplay());
  EXPECT_FALSE(Ink(*bill).anyIn(priceDisplay()->screenBox()));
  const Node* back = seenNode("levelback");
  const Ink face(*back);
  // Boxes may overlap here; only a pixel drawn by both pictures fails.
  EXPECT_FALSE(Ink(*seenNode("Rv_MachineOpen_")).anyIn(back->screenBox(), [&](Point p) { return face.at(p); }));
}

TEST(Reception, TheBoardPutsAnOpenQuitPopupAway) {
  Game game("Reception_View");
  while (game.timesPlayed("Thank You.mp3") == 0) ASSERT_TRUE(game.followDragHint());
  game.tap({61, 700});
  ASSERT_TRUE(game.waitUntil(isQuitPopupUp, 0.6));
  ASSERT_TRUE(game.waitUntil(isBoardUp, 2));
  EXPECT_FALSE(seenNode("Phase_quitBoard.png"));
}

}  // namespace
