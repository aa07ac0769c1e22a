/*
 * Plays ToyView1, where a tap opens one damaged toy at a time and a tool or loose parts from a
 * tray make it whole. Workshop starts a game in which chosen kinds are damaged, openToy brings in
 * the tray, and repair, swipeDownTo or useToolOnToy does the mending. A toy's tag becomes 1 when
 * it counts as whole, which the tests use to tell a finished repair from a partial one.
 */
#include <set>

#include "Classes/minigame/Praise.h"
#include "Classes/minigame/toys/Toys.h"
#include "tests/support/Game.h"
#include "tools/drive/players/ToyPlayers.h"

namespace {

constexpr Point kNowhere{950, 100};
constexpr std::string_view kTowel = "Toyview1_Tool";
constexpr std::string_view kNeedle = "Toyview1Needle_Tool";

const Node* hand() { return seenNode("Common_Indication_Hand"); }
const Node* ring() { return seenNode("Common_Indication_Round"); }
const Node* arrow() { return seenNode("Common_ArrowIndication"); }
// Being in sight is not enough, as the tray's parent may still be moving it in.
bool trayIsIn() { return seenNode("cd_Plate") && !isBusy(seenNode("cd_Plate")->parent()); }

const Node* damagedToy(ToyKind kind) {
  // The null result for an undamaged kind lets seedWith use this function as a yes or no question.
  for (const Node* toy : damagedToys()) {
    if (toy->file().ends_with(numbered("", kind))) return toy;
  }
  return nullptr;
}

// The first seed with which all these kinds are damaged.
std::uint32_t seedWith(const std::vector<ToyKind>& kinds) {
  // Damage shows only after 1.1 seconds of play, so each seed is tried in a short game of its own,
  // which ends before the next begins.
  for (std::uint32_t seed = 1; seed < 100; ++seed) {
    Game game("ToyView1", seed);
    game.wait(1.1);
    if (std::ranges::all_of(kinds, damagedToy)) return seed;
  }
  throw std::runtime_error("these toys are never damaged together");
}

struct Workshop : Game {
  // seedWith runs before the base Game is built, so its trial games are over by then. The wait
  // matches the one in seedWith and brings the damage into view.
  explicit Workshop(const std::vector<ToyKind>& kinds) : Game("ToyView1", seedWith(kinds)) { wait(1.1); }

  // Waits for the tray and for input.
  const Node* openToy(ToyKind kind) {
    const Node* toy = damagedToy(kind);
    tap(centreOf(toy));
    // At 2.3 seconds input is still off, as another test checks, so a shorter wait could lose the
    // next touch.
    wait(2.6);
    return toy;
  }
  // Ends on the frame in which the toy counts as whole again.
  void repair(const Node* toy) {
    // The limit of ten moves ends the loop even if the toy never becomes whole, and the check
    // below then reports it.
    for (int moves = 0; moves < 10 && toy->tag() != 1; ++moves) {
      useToolOnToy(*this);
      waitUntil([=] { return toy->tag() == 1; }, 1.2);
    }
    ASSERT_EQ(toy->tag(), 1);
  }
  // One move for each row, from one side of the toy to the other.
  void swipeDownTo(float bottom) {
    const Rect toy = seenNode("Toyview1_BigToyDust")->screenBox();
    down(centreOf(seenNode(kTowel)));
    move({toy.x, 540});
    // Each round crosses the toy twice, 50 apart, and goes down by 100. With a bottom of 350 it
    // starts rounds at 540 and 440 and ends at 340. The tray's towel coming back into sight means
    // that none is in hand any more, so the loop stops early.
    for (float y = 540; y > bottom && !seenNode(kTowel); y -= 100) {
      move({toy.right(), y});
      move({toy.right(), y - 50});
      move({toy.x, y - 50});
      move({toy.x, y - 100});
    }
    up();
  }
};

TEST(ToyRepair, OneToyOfEachShelfIsDamagedAndTheArrowLeadsThroughAllThree) {
  std::set<std::string> repairedKinds;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Game game("ToyView1", seed);
    EXPECT_THAT(damagedToys(), IsEmpty());
    game.wait(1.1);
    const Nodes toys = damagedToys();
    ASSERT_EQ(toys.size(), 3u);
    // The three toys come from top to bottom, and a gap of over 100 shows that no two share a
    // shelf.
    EXPECT_GT(toys[0]->position().y, toys[1]->position().y + 100);
    EXPECT_GT(toys[1]->position().y, toys[2]->position().y + 100);
    for (std::size_t left = 3; left > 0; --left) {
      EXPECT_EQ(game.timesPlayed("All the toys are repaired now.mp3"), 0);
      ASSERT_TRUE(game.waitUntil(arrow, 7));
      game.tap(centreOf(arrow()) - Point{0, 60});
      EXPECT_FALSE(arrow());
      game.wait(2.6);
      for (int moves = 0; moves < 10 && damagedToys().size() == left; ++moves) {
        useToolOnToy(game);
        game.wait(1.2);
      }
      ASSERT_EQ(damagedToys().size(), left - 1);
    }
    ASSERT_TRUE(game.waitUntil(isBoardUp, 6));
    for (const Node* toy : toys) {
      EXPECT_TRUE(isSeen(toy) && toy->file().starts_with("phasetoyview_toy"));
      repairedKinds.emplace(toy->file());
    }
    for (const char* line : {"Main Girl_Hi.mp3", "All the toys are repaired now.mp3", "Well Done You did it.mp3"})
      EXPECT_EQ(game.timesPlayed(line), 1) << line;
    EXPECT_THAT(game.looping(), IsEmpty());
    EXPECT_FALSE(arrow() || hand() || ring());
  }
  // Six seeds give 18 repairs, which together must cover every kind at least once.
  EXPECT_EQ(std::ssize(repairedKinds), kToyKinds);
}

TEST(ToyRepair, WholeToysDoNotOpenAndNeitherDoesASecondOne) {
  Workshop game({kPenguin, kPanda});
  game.tap(centreOf(seenNode(toyFile(kTeddy))));
  EXPECT_EQ(game.timesPlayed("Tap Button.mp3"), 0);
  game.tap(centreOf(damagedToy(kPenguin)));
  // This tap comes right after the first and must be ignored, so only the penguin's towel may lie
  // on the tray, not the needle.
  game.tap(centreOf(damagedToy(kPanda)));
  game.wait(2.3);
  EXPECT_FALSE(input().isEnabled());
  game.wait(0.3);
  EXPECT_TRUE(input().isEnabled() && trayIsIn() && seenNode(kTowel));
  EXPECT_FALSE(seenNode("Toyview1_BigToy3") || seenNode(kNeedle));
}

TEST(ToyRepair, FastStrokesCountAllThatTheyWipe) {
  for (const ToyKind kind : {kPenguin, kBunny}) {
    Workshop game({kind});
    const Node* toy = game.openToy(kind);
    ASSERT_TRUE(game.followDragHint());
    // The hint's stroke alone wipes some dots but not the whole toy, so the swipes that follow
    // still have work to do.
    EXPECT_THAT(allNodes("White_Dot"), Contains(testing::Property(&Node::opacity, kOccupied)));
    EXPECT_THAT(game.looping(), IsEmpty());
    game.swipeDownTo(0);
    game.wait(1.1);
    EXPECT_EQ(toy->tag(), 1);
    EXPECT_EQ(game.timesPlayed("Clean the toys.mp3"), 1);
  }
}

TEST(ToyRepair, TheBunnysDotsDoNotCountForThePenguin) {
  Workshop game({kPenguin, kBunny});
  game.repair(game.openToy(kBunny));
  const Node* penguin = game.openToy(kPenguin);
  // The swipes stop at height 340 and leave the lower part unwiped. If dots wiped on the bunny
  // were still counted, this could be enough to make the penguin whole.
  game.swipeDownTo(350);
  game.wait(1.1);
  EXPECT_EQ(penguin->tag(), 2);
}

TEST(ToyRepair, EachPassOfTheHintedNeedleMakesOneOfFiveStitches) {
  for (const ToyKind kind : {kTeddy, kPanda}) {
    Workshop game({kind});
    const Node* toy = game.openToy(kind);
    const Node* tear = seenNode(numbered("Toyview1_BigToy", kind, "Dust"));
    game.drag(centreOf(seenNode(kNeedle)), kNowhere);
    for (int made = 0; made < 5; ++made) {
      EXPECT_EQ(game.timesPlayed("stitches.mp3"), made);
      ASSERT_TRUE(game.waitUntil(ring, 3));
      // Each stitch narrows the tear by 0.04 of its full width, so after three it is drawn at
      // 0.88.
      EXPECT_NEAR(tear->scaleX(), 1 - 0.04 * made, 1e-3);
      ASSERT_TRUE(game.followDragHint());
    }
    game.wait(2.8);
    EXPECT_TRUE(isSeen(toy));
    EXPECT_EQ(toy->file(), toyFile(kind));
    EXPECT_EQ(game.timesPlayed("Ohh the toys tone,Let's fix it.mp3"), 1);
  }
}

TEST(ToyRepair, APartFitsOnlyItsOwnGapAndElseGoesBack) {
  Workshop game({kRobot});
  game.openToy(kRobot);
  const Nodes parts = seenNodes("ToyView1RobotPlate");
  ASSERT_EQ(parts.size(), 3u);
  const Node* arm = parts.front();
  const Point place = arm->position();
  game.down(centreOf(arm));
  game.move({700, 60});  // under the legs
  EXPECT_TRUE(arm->file().starts_with("Toyview1_BigRobot") && seenNode("Toyview1_RobotWhiteLine"));
  game.up();
  EXPECT_EQ(arm->position(), place);
  // The same nodes in the same order must show again, so the part is back in its old look and not
  // merely in its old place.
  EXPECT_EQ(seenNodes("ToyView1RobotPlate"), parts);
  game.wait(2);
  EXPECT_FALSE(seenNode("Toyview1_RobotWhiteLine") || hand());
  EXPECT_EQ(game.timesPlayed("Parts Put.mp3"), 0);

  for (int i = 0; i < 3; ++i) useToolOnToy(game);
  EXPECT_EQ(game.timesPlayed("Parts Put.mp3"), 3);
  int praises = 0;
  for (const char* praise : kSevenPraises) praises += game.timesPlayed(praise);
  // Three parts are fitted, but only the finished toy earns a praise.
  EXPECT_EQ(praises, 1);
}

TEST(ToyRepair, TheHeroDollsHintFitsEachOfItsLimbsInTurn) {
  Workshop game({kHeroDoll});
  game.openToy(kHeroDoll);
  for (int fitted = 1; fitted <= 3; ++fitted) {
    ASSERT_TRUE(game.followDragHint());
    EXPECT_EQ(game.timesPlayed("Parts Put.mp3"), fitted);
  }
}

TEST(ToyRepair, ARepairedToyDoesNotOpenAgain) {
  for (const ToyKind kind : {kRobot, kHeroDoll}) {
    Workshop game({kind});
    const Node* toy = game.openToy(kind);
    game.repair(toy);
    game.tap(centreOf(toy));
    game.wait(3);
    // The line belongs to the first opening, so a second count would mean that the whole toy had
    // opened again. Solving the rest of the game then shows that the tap left nothing stuck.
    EXPECT_EQ(game.timesPlayed("Fix it Properly.mp3"), 1);
    EXPECT_TRUE(isSeen(toy) && solve(game));
  }
}

TEST(ToyRepair, PuttingAToolDownAfterTheRepairStartsNoHint) {
  for (const ToyKind kind : {kPenguin, kTeddy}) {
    Workshop game({kind});
    const Node* toy = game.openToy(kind);
    const Point tool = centreOf(anyNode(kind == kPenguin ? kTowel : kNeedle));
    // One use of the towel is enough for the penguin, while the teddy needs five stitches.
    for (int i = 0; i < (kind == kPenguin ? 1 : 5); ++i) {
      game.wait(1);
      useToolOnToy(game);
    }
    const int taps = game.timesPlayed("Tap Button.mp3");
    game.down(tool);
    // The extra tap sound proves that the tool was really picked up. Only then does the toy become
    // whole with the tool still in hand, which is the case to test.
    ASSERT_EQ(game.timesPlayed("Tap Button.mp3"), taps + 1);
    ASSERT_TRUE(game.waitUntil([=] { return toy->tag() == 1; }, 1.1));
    game.up();
    EXPECT_FALSE(game.waitUntil([] { return hand() || ring(); }, 5));
  }
}

TEST(ToyRepair, ATowelHeldUntilTheNextTrayComesIsPutDown) {
  Workshop game({kPenguin, kPanda});
  game.openToy(kPenguin);
  useToolOnToy(game);
  game.tap(centreOf(damagedToy(kPanda)));
  // The towel is picked up after the panda's tap and held through the change of trays. Afterwards
  // neither its sound nor its picture in use may remain, and the needle must be there for the
  // panda.
  game.down(centreOf(seenNode(kTowel)));
  game.slide(kNowhere, 1.5);
  game.up();
  game.wait(1.5);
  EXPECT_THAT(game.looping(), Not(Contains("towel.mp3")));
  EXPECT_FALSE(seenNode("Toyview1_MovetowelUse"));
  EXPECT_TRUE(seenNode(kNeedle));
}

}  // namespace
