/*
 * Plays the weighing scene: press the button that matches the item on the scale, stick the printed
 * tag on the item, then carry the item to the bag. The fixture opens the scene and holds the
 * current item and tag, and its helpers press buttons and apply tags for the tests.
 */
#include "Classes/minigame/Praise.h"
#include "tests/support/Game.h"

namespace {

constexpr auto kPrinting = "bill come out from machine.mp3";

// Opens with the first item on the scale.
class Weighing : public testing::Test {
 protected:
  Weighing() { game.wait(1.2); }

  // The first digit from 1 to 8 in the item's file name picks its button. A wrong button is the
  // next one round: 3 gives 4, and 8 gives 1.
  Point button(bool matching) const {
    const int kind = item->file()[item->file().find_first_of("12345678")] - '0';
    return centreOf(anyNode(numbered("PanelFruit", matching ? kind : kind % 8 + 1)));
  }
  void press(double pause, bool matching = true) {
    game.tap(button(matching));
    game.wait(pause);
  }
  void tagTheItem() {
    press(1.2);
    game.drag(centreOf(tag), {800, 320});
  }

  // Must stay declared above the two nodes, whose initialisers search the scene that this opens.
  Game game{"WeightView1"};
  const Node* item = allNodes("Wv_barcode").back()->parent();
  const Node* tag = allNodes("Wv_barcode").end()[-2];
};

TEST_F(Weighing, TheHintsLeadThroughFourItems) {
  for (int bagged = 1; bagged <= 4; ++bagged) {
    ASSERT_TRUE(game.waitUntil([] { return seenNode("Common_ArrowIndication"); }, 3));
    // Accepts weights from 01.00 to 04.66 with no decimal digit above 6.
    EXPECT_THAT(seenTexts(), ElementsAre(testing::MatchesRegex("0[1-4]\\.[0-6][0-6]"), "Kg"));
    game.tap(centreOf(seenNode("Common_ArrowIndication")) - Point{0, 60});
    ASSERT_TRUE(game.followDragHint());
    ASSERT_TRUE(game.followDragHint());
    ASSERT_EQ(game.timesPlayed("Put Sound.mp3"), bagged);
  }
  EXPECT_TRUE(game.waitUntil(isBoardUp, 2.3));
  EXPECT_THAT(seenTexts(), Contains("00.00"));
  EXPECT_THAT(game.sounds, Contains(testing::StartsWith("press on the")).Times(2));
  for (const char* line :
       {"its billing time.mp3", "stick the tag.mp3", "put it back in the basket.mp3", "thank you for shopping.mp3"}) {
    EXPECT_EQ(game.timesPlayed(line), 1) << line;
  }
}

TEST_F(Weighing, WrongButtonsAreScoldedOnceAndPrintNothing) {
  for (int tries = 0; tries < 4; ++tries) press(0.4, false);
  EXPECT_THAT(game.sounds, Contains(testing::AnyOfArray(kScoldings)).Times(1));
  EXPECT_EQ(game.timesPlayed(kPrinting), 0);
}

TEST_F(Weighing, TheItemStaysUntilItIsTaggedAndWhatIsDroppedGoesBack) {
  const Point onScale = item->position();
  press(1.2);
  // Untagged, the item must not leave the scale. The tag is then dropped on an empty place and has
  // to return as well.
  game.drag(onScale, {121, 100});
  game.drag(centreOf(tag), {300, 500});
  game.wait(0.2);
  EXPECT_EQ(item->position(), onScale);
  EXPECT_LT(distance(tag->position(), {471, 299}), 0.1);

  // Once tagged, the item can be lifted, so from here its own way back is tested.
  game.drag(centreOf(tag), {800, 320});
  game.drag(onScale, onScale + Point{30, -60});
  game.drag(centreOf(item), {500, 500});  // caught on its way back
  game.wait(0.2);
  EXPECT_LT(distance(item->position(), onScale), 0.1);
}

TEST_F(Weighing, ASecondPressWhileTheTagPrintsDoesNothing) {
  press(0.65);
  // Comes 0.65 seconds after the first press, before the 1.2 that other tests allow for printing.
  press(2);
  EXPECT_EQ(game.timesPlayed(kPrinting), 1);
  EXPECT_THAT(game.sounds, Not(Contains(testing::AnyOfArray(kScoldings))));
  EXPECT_TRUE(isTappable(tag));
}

TEST_F(Weighing, AnItemIsNotLeftInTheAirWhenPrintingSwitchesInputOff) {
  const Point onScale = item->position();
  tagTheItem();
  press(0);
  game.drag(onScale, {500, 500}, 0.3);
  game.wait(1);
  EXPECT_LT(distance(item->position(), onScale), 0.1);
}

TEST_F(Weighing, ASpareTagIsHintedAtInPlaceOfTheButton) {
  tagTheItem();
  press(1.2);
  game.drag(centreOf(item), {121, 100});
  game.wait(3);
  EXPECT_FALSE(seenNode("Common_ArrowIndication"));
  ASSERT_TRUE(game.followDragHint());
  // One play for the tag stuck on by tagTheItem, one for the spare tag.
  EXPECT_EQ(game.timesPlayed("Bill Coupon Put.mp3"), 2);
}

}  // namespace
