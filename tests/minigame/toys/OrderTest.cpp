/*
 * Plays phase_toyview2, where a bubble asks for three toys in turn, one from each shelf, and each
 * is dropped into a box. wantedKind reads the present request from the bubble, shelfToy finds that
 * kind on the shelf, and carry makes the whole drag without a pause. Since the request changes
 * after a drop, the kind must be read anew for each toy. One test also starts ToyView1, to compare
 * its arrow.
 */
#include "tests/support/Game.h"
#include "tests/support/Ink.h"

namespace {

constexpr std::string_view kOrder = "phase_toyview2";
constexpr Point kBox{597, 120};

const Node* arrow() { return seenNode("Common_ArrowIndication"); }
int wantedKind() { return anyNode("phasetoyview_popupitem")->tag(); }
const Node* shelfToy(int kind) { return seenNode(numbered("phasetoyview_toy", kind)); }

void carry(Game& game, Point from, Point to) {
  game.down(from);
  game.move(to);
  game.up();
}

TEST(ToyOrder, TheArrowLeadsToOneToyFromEachShelf) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Game game(kOrder, seed);
    for (int shelf = 0; shelf < 3; ++shelf) {
      ASSERT_TRUE(game.waitUntil(arrow, 4));
      // Each shelf has two kinds: 1 and 2 give shelf 0, 3 and 4 give 1, 5 and 6 give 2.
      EXPECT_EQ((wantedKind() - 1) / 2, shelf);
      carry(game, centreOf(arrow()) - Point{0, 45}, kBox);
      EXPECT_EQ(game.timesPlayed("Put Sound.mp3"), shelf + 1);
      EXPECT_FALSE(input().isEnabled());
    }
    game.wait(2.9);
    EXPECT_FALSE(isBoardUp());
    EXPECT_TRUE(game.waitUntil(isBoardUp, 0.2));
    EXPECT_EQ(game.timesPlayed("put the toys into box.mp3"), 1);
    EXPECT_EQ(game.timesPlayed("Box Close.mp3"), 3);
  }
}

// Both games of the toy corner point at the top shelf from just under the window's top edge.
TEST(ToyCorner, AnArrowOverTheTopShelfIsWhollyOnTheScreen) {
  for (const std::string_view scene : {"ToyView1", "phase_toyview2"}) {
    int overTheTopShelf = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << scene << " " << seed);
      Game game(scene, seed);
      ASSERT_TRUE(game.waitUntil(arrow, 6));
      if (arrow()->position().y > 700) ++overTheTopShelf;
      // The strip is the 100 units just above the window, where any part of the arrow would be cut
      // off.
      EXPECT_FALSE(Ink(*arrow()).anyIn({0, kWindow.height, kWindow.width, 100}));
    }
    // Without an arrow over the top shelf in at least one seed, the check above would pass and
    // prove nothing.
    EXPECT_GT(overTheTopShelf, 0) << scene;
  }
}

TEST(ToyOrder, AnUnwantedToyGoesBackAndTheArrowReturns) {
  Game game(kOrder);
  game.wait(2);
  // The first request is for kind 1 or 2, so 3 minus the wanted kind is the other toy of that
  // shelf.
  const Node* toy = shelfToy(3 - wantedKind());
  const Point place = toy->position();
  game.down(centreOf(toy));
  game.move(kBox);
  EXPECT_FALSE(arrow() || seenNode("levelback"));
  game.up();
  EXPECT_EQ(toy->position(), place);
  EXPECT_TRUE(seenNode("levelback"));
  EXPECT_EQ(game.timesPlayed("Put Sound.mp3"), 0);
  game.wait(1.9);
  EXPECT_FALSE(arrow());
  EXPECT_TRUE(game.waitUntil(arrow, 0.2));
}

TEST(ToyOrder, TappingTheCustomerWobblesTheBubble) {
  Game game(kOrder);
  game.wait(2);
  game.tap({170, 300});
  game.wait(0.15);
  EXPECT_LT(seenNode("phasetoyview_Pop_up")->scaleY(), 0.95f);
}

TEST(ToyOrder, NoCustomerCoversTheBackButton) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    Game game(kOrder, seed);
    const Rect button = anyNode("levelback")->screenBox();
    const Node* customer = anyNode("Shadow..png")->parent();
    EXPECT_FALSE(game.waitUntil([&] { return customer->screenBox().intersects(button); }, 20)) << customer->file();
  }
}

TEST(ToyOrder, TheSinkingBoxTakesNoSecondToy) {
  Game game(kOrder);
  game.wait(2);
  for (int request = 1; request <= 3; ++request) {
    const int kind = wantedKind();
    carry(game, centreOf(shelfToy(kind)), kBox);
    ASSERT_TRUE(game.waitUntil([] { return input().isEnabled(); }, 2));
    // Input is back while the filled box is still sinking. The same toy dropped low, at height 5,
    // must not count again, so the sound stays at one for each request.
    carry(game, centreOf(shelfToy(kind)), {kBox.x, 5});
    EXPECT_EQ(game.timesPlayed("Put Sound.mp3"), request);
    game.wait(3);
  }
  EXPECT_EQ(game.timesPlayed("thanks for your help.mp3"), 1);
  EXPECT_FALSE(arrow());
}

TEST(ToyOrder, ABoxThatIsFilledWhileItRisesStillLeavesWithItsLidOn) {
  Game game(kOrder);
  game.wait(2);
  carry(game, centreOf(shelfToy(wantedKind())), kBox);
  // A kind above 2 means that the second request is showing. The toy is dropped low at once, to
  // reach the new box before it has risen.
  ASSERT_TRUE(game.waitUntil([] { return wantedKind() > 2; }, 2));
  carry(game, centreOf(shelfToy(wantedKind())), {kBox.x, 5});
  ASSERT_EQ(game.timesPlayed("Put Sound.mp3"), 2);
  game.wait(1.2);
  EXPECT_EQ(anyNode("toyview2_01_box3")->opacity(), kOpaque);
  EXPECT_FALSE(seenNode("toyview2_boxshadow"));
}

}  // namespace
