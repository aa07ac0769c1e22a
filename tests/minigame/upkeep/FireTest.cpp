/*
 * Plays the fire-safety game by carrying icons to outlines and checks pictures, sounds and timing.
 * carry leaves the finger down, so a test can look at the outline before game.up() drops the item.
 * A right drop is praised, a wrong one sends the item back, and the fourth right one starts the
 * ending.
 */
#include "Classes/minigame/Praise.h"
#include "tests/support/Game.h"

namespace {

// The carried item hangs 70 above the finger, so the finger has to stop that far below the
// outline.
constexpr Point kLift{0, 70};

const Node* icon(int item) { return anyNode(numbered("FireViewPanelIcon", item)); }
const Node* outline(int item) { return anyNode(numbered("FireViewHint", item)); }

class FireSafety : public testing::Test {
 protected:
  void carry(int item, int toPlace) {
    game.down(icon(item)->position());
    game.move(outline(toPlace)->position() - kLift);
  }

  Game game{"Fire_View"};
};

TEST_F(FireSafety, EveryPlacementIsPraisedAndTheLastEndsTheGameWithOneBurst) {
  for (const int item : {3, 1, 4, 2}) {
    game.wait(0.3);
    // The node is fetched before the carry, which changes the file that outline searches by.
    const Node* place = outline(item);
    const Size size = place->size();
    carry(item, item);
    EXPECT_EQ(place->file(), numbered("FireUseHint", item));
    EXPECT_EQ(Picture(place->file()).size(), size);
    game.up();
  }
  int praises = 0;
  for (const char* praise : kSevenPraises) praises += game.timesPlayed(praise);
  EXPECT_EQ(praises, 4);
  EXPECT_EQ(seenNodes("FireRight_Arrow").size(), 4u);
  EXPECT_EQ(game.sounds.back(), "Wow Everything is arranged now.mp3");
  game.wait(0.25);
  EXPECT_EQ(game.sounds.back(), "particle.mp3");
  // The board is due between 3.1 and 3.25 seconds after the last lift.
  game.wait(2.85);
  EXPECT_FALSE(isBoardUp());
  game.wait(0.15);
  EXPECT_TRUE(isBoardUp());
  EXPECT_EQ(game.timesPlayed("particle.mp3"), 1);
}

TEST_F(FireSafety, AnItemOnAnotherPlaceFliesBackAndNothingIsPickedMeanwhile) {
  carry(2, 1);
  EXPECT_FALSE(seenNode("levelback.png"));
  game.up();
  EXPECT_TRUE(seenNode("levelback.png"));
  carry(1, 1);
  game.up();
  game.wait(0.2);
  EXPECT_TRUE(isSeen(icon(2)));
  EXPECT_FALSE(seenNode("FireUseHint"));
  // If this picked the item, letting go would play the return sound a second time.
  game.tap(icon(3)->position());
  EXPECT_EQ(game.timesPlayed("Object back.mp3"), 1);
  EXPECT_EQ(game.timesPlayed("Put Sound.mp3"), 0);
}

TEST_F(FireSafety, APlacedItemCannotBePickedAgain) {
  carry(4, 4);
  game.up();
  game.down(icon(4)->position());
  EXPECT_TRUE(isSeen(icon(4)));
  EXPECT_EQ(seenNodes("FireUseHint").size(), 1u);
}

}  // namespace
