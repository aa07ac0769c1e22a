/*
 * Plays the trolley game, in which trolleys and baskets are carried to two rows of slots, and
 * compares the scenery of its completion board with that of another game. The fixture waits out
 * the opening 3.1 seconds, and its carry leaves the finger down at the target. An object drops as
 * soon as the finger reaches the next free slot of its row, without a lift; a lift anywhere else
 * sends it home.
 */
#include "Classes/minigame/Praise.h"
#include "tests/support/Game.h"

namespace {

constexpr std::string_view kTrolley = "trollyview_Trolley.png";
constexpr std::string_view kBasket = "trollyview_Basket.png";
// Both rows are listed in the order in which they fill: trolleys from right to left, baskets from
// the bottom up.
constexpr std::array<Point, 3> kTrolleySlots{{{425, 158}, {326, 158}, {247, 158}}};
constexpr std::array<Point, 3> kBasketSlots{{{421, 421}, {421, 460}, {421, 500}}};

// Tag 1 marks the object that can be taken. One must exist, as the search result is used directly.
const Node* loose(std::string_view file) {
  const Nodes nodes = allNodes(file);
  return *std::ranges::find(nodes, 1, &Node::tag);
}

// Positions are compared exactly, so the place must be one of the slot constants.
const Node* slotAt(std::string_view file, Point place) {
  const Nodes nodes = allNodes(file);
  return *std::ranges::find(nodes, place, &Node::position);
}

// Where the completion board's trees stand and its balloons are tied, on the screen, once the game is won.
std::vector<Point> boardScenery(std::string_view sceneClass, Size window) {
  Game game({.window = window});
  game.open(sceneClass);
  EXPECT_TRUE(solve(game) && game.waitUntil(isBoardUp, 5)) << sceneClass;
  // Points are returned, not nodes, because the game ends with this function. Trees come before
  // balloons, so equal indexes mean the same piece in both games.
  std::vector<Point> places;
  for (const Node* tree : allNodes("CompleteTree")) places.push_back(tree->screenBox().centre());
  for (const Node* balloon : allNodes("CompleteBalloon"))
    places.push_back(onScreenBeside(balloon, balloon->position()));
  return places;
}

// Its trees and balloons stand further out only where the trolley game squeezes its layer, as the squeezed games do.
TEST(TrolleyBoard, StandsLikeAnUnsqueezedBoardUnlessItIsSqueezed) {
  constexpr Size kWide{1280, 768}, kPhone{1136, 640};
  for (const auto& [window, isSqueezed] : {std::pair{kWide, false}, {kPhone, true}}) {
    const std::vector<Point> trolley = boardScenery("Phase_trollyView", window);
    const std::vector<Point> plain = boardScenery("Reception_View", window);
    ASSERT_EQ(trolley.size(), 4u);
    ASSERT_EQ(plain.size(), trolley.size());
    for (std::size_t i = 0; i < trolley.size(); ++i) {
      // Distances from the middle make left and right count alike: 310 here against 300 on the
      // plain board gives 10, whichever side the piece is on.
      const float outwards = std::abs(trolley[i].x - kWindowCentre.x) - std::abs(plain[i].x - kWindowCentre.x);
      EXPECT_EQ(outwards > 0.5f, isSqueezed) << window.width << " wide, at " << i << ": " << outwards;
      EXPECT_NEAR(trolley[i].y, plain[i].y, 0.5f);
    }
  }
}

class Trolleys : public testing::Test {
 protected:
  Trolleys() { game.wait(3.1); }

  void carry(std::string_view file, Point to) {
    game.down(centreOf(loose(file)));
    game.move(to);
  }
  int drops() const { return game.timesPlayed("Put Sound.mp3"); }
  int praises() const {
    int count = 0;
    for (const char* praise : kTenPraises) count += game.timesPlayed(praise);
    return count;
  }

  Game game{"Phase_trollyView"};
};

TEST_F(Trolleys, FollowingTheArrowFillsBothRowsFromTheFrontAndEndsTheGame) {
  std::map<std::string_view, int> placed;
  for (int step = 0; step < 6; ++step) {
    game.wait(0.6);
    const Node* arrow = seenNode("Common_ArrowIndication.png");
    ASSERT_TRUE(arrow);
    // The arrow hovers above the object to take, so the press goes 100 below it.
    game.down(arrow->position() - Point{0, 100});
    game.move({600, 650});
    // The map outlives this step, so its key is one of the two constants and not the node's own
    // file name.
    const std::string_view file = seenNode("trollyview_")->file() == kTrolley ? kTrolley : kBasket;
    // The index is the count before this drop. The second trolley gets 1, which means slot (326,
    // 158) and depth 7, behind the first one at 8.
    const int index = placed[file]++;
    const Point place = (file == kTrolley ? kTrolleySlots : kBasketSlots)[index];
    game.move(place);
    game.up();
    game.wait(0.25);
    EXPECT_EQ(slotAt(file, place)->z(), 8 - index);
    EXPECT_EQ(slotAt(file, place)->opacity(), kOpaque);
  }
  EXPECT_EQ(praises(), 2);
  EXPECT_EQ(game.timesPlayed("Object back.mp3"), 0);
  // With the 0.25 seconds from the last step, the closing words are due between 0.95 and 1.05
  // seconds after the last lift, and the board between 2.25 and 2.35.
  game.wait(0.7);
  EXPECT_THAT(game.sounds, Not(Contains("Wow Everything is arranged now.mp3")));
  game.wait(0.1);
  EXPECT_EQ(game.sounds.back(), "Wow Everything is arranged now.mp3");
  EXPECT_FALSE(seenNode("Common_ArrowIndication.png"));
  game.wait(1.2);
  EXPECT_FALSE(isBoardUp());
  game.wait(0.1);
  EXPECT_TRUE(isBoardUp());
}

TEST_F(Trolleys, OnlyAFingerOnTheNextSlotOfTheRightRowDrops) {
  carry(kTrolley, kBasketSlots[0]);
  // The second slot is refused while the first is empty, and 60 below the first is too far.
  for (const Point wrong : {kTrolleySlots[1], kTrolleySlots[0] - Point{0, 60}}) game.move(wrong);
  EXPECT_EQ(drops(), 0);
  // 50 below is near enough, so the object drops during this move. The move after it carries
  // nothing and must not count again.
  game.move(kTrolleySlots[0] - Point{0, 50});
  game.move(kTrolleySlots[1]);
  EXPECT_EQ(drops(), 1);
}

TEST_F(Trolleys, ALiftSendsTheObjectHomeAndHidesItsGhostAndNothingCanBeTakenForAMoment) {
  const Node* ghost = slotAt(kBasket, kBasketSlots[0]);
  carry(kBasket, {600, 650});
  EXPECT_EQ(ghost->z(), 1);
  EXPECT_FALSE(isSeen(loose(kBasket)) || seenNode("levelback.png"));
  game.up();
  EXPECT_EQ(ghost->z(), -1);
  EXPECT_TRUE(isSeen(loose(kBasket)) && seenNode("levelback.png"));
  EXPECT_EQ(game.sounds.back(), "Object back.mp3");

  // The first try comes right after the lift and takes nothing; the second, 0.3 seconds later,
  // succeeds.
  for (const int expected : {0, 1}) {
    carry(kBasket, kBasketSlots[0]);
    game.up();
    EXPECT_EQ(drops(), expected);
    game.wait(0.3);
  }
}

TEST_F(Trolleys, AnObjectTakenWhileTheLastOneLandsStaysInSightAtTheFinger) {
  carry(kBasket, kBasketSlots[0]);
  game.up();
  // Unlike a return, a drop does not block the next pick. The trolley rides 30 above the finger,
  // and the landing basket must not hide it.
  carry(kTrolley, {600, 600});
  game.wait(0.5);
  EXPECT_EQ(seenNode(kTrolley)->position(), (Point{600, 630}));
}

}  // namespace
