/*
 * Plays the sign-making game through taps and drags at fixed screen points and checks what is then
 * shown and heard. The helpers build on each other: designSign opens the small board, drops the
 * first item of each category from kTitle on and closes the board again, but leaves the stand
 * unchosen. The fixture's tap also waits, by default long enough for a panel or page to settle;
 * the last two tests shorten that wait on purpose.
 */
#include "Classes/minigame/upkeep/BoardCatalogue.h"
#include "tests/support/Game.h"

namespace {

using namespace sign;

constexpr Point kSmallBoard{636, 336};
constexpr Point kOnTheSign{308, 400};
constexpr Point kTick{789, 695};
constexpr Point kFirstStand{918, 554};
constexpr Point kFirstThumb{720, 557};
constexpr Point kSecondThumb{720, 410};
constexpr Point kItemsUp{727, 677}, kItemsDown{727, 67};
constexpr Point kButtonsUp{927, 677}, kButtonsDown{927, 77};
constexpr std::array<Point, 3> kButtons{{{921, 560}, {919, 385}, {921, 204}}};
// No thumb lies here, so a drag from this point can place only a sticker that was picked before.
constexpr Point kPanelEdge{1015, 300};
constexpr Point kBelowFirstSlot{201, 203};

std::vector<std::string> filesOf(const Nodes& nodes) {
  std::vector<std::string> files;
  for (const Node* node : nodes) files.emplace_back(node->file());
  return files;
}

// The sticker that each slot shows.
std::vector<int> stickersOn(std::string_view stem) {
  std::vector<int> items;
  for (const Node* node : allNodes(stem)) {
    // stoi stops at the first character that is no digit, so a file named by the stem and "2.png"
    // gives 2.
    if (node->z() == 3) items.push_back(std::stoi(std::string(node->file().substr(stem.size()))));
  }
  return items;
}
std::vector<int> bigStickers() { return stickersOn("BVPanel4UsedObject_"); }

class SignBoard : public testing::Test {
 protected:
  SignBoard() { game.wait(1.1); }

  void tap(Point point, double then = 1.3) {
    game.tap(point);
    game.wait(then);
  }
  void openCategory(int category) {
    // Three categories share a page of buttons. The fifth one from kTitle has offset 4, so it is
    // the second button of the lower page, as 4 % 3 is 1.
    tap(category < kFrame ? kButtonsUp : kButtonsDown);
    tap(kButtons[(category - kTitle) % 3]);
  }
  void openStickers() {
    tap(kSmallBoard);
    openCategory(kStickers);
  }
  void designSign() {
    tap(kSmallBoard);
    for (int category = kTitle; category <= kLastCategory; ++category) {
      openCategory(category);
      game.drag(kFirstThumb, kBelowFirstSlot);
    }
    tap(kOnTheSign);
  }

  Game game{"BoardView"};
};

TEST_F(SignBoard, TheTickWaitsForAllSevenChoicesAndAnswersOnce) {
  designSign();
  // The stand is still unchosen, so even eight seconds after this tap nothing may have happened.
  tap(kTick, 8);
  EXPECT_FALSE(seenNode("cupcake_Right.png"));
  EXPECT_FALSE(isBoardUp());

  game.sounds.clear();
  tap(kFirstStand);
  EXPECT_THAT(game.sounds, ElementsAre("Tap Button.mp3", "Put Sound.mp3", "particle 1.mp3"));  // and no praise
  game.sounds.clear();
  // The second tap falls into the answer to the first and must add no sound. The board is due
  // between 1.5 and 1.75 seconds after the first.
  tap(kTick, 0.5);
  tap(kTick, 1);
  EXPECT_THAT(game.sounds, ElementsAre("Tap Button.mp3", testing::_, "particle.mp3"));
  EXPECT_FALSE(isBoardUp());
  game.wait(0.25);
  EXPECT_TRUE(isBoardUp());
}

TEST_F(SignBoard, EachPromptIsSpokenOnceInAVisit) {
  designSign();
  // The second round opens the categories again, so a prompt that is spoken at each opening would
  // count 2.
  designSign();
  for (int category = kStand; category <= kLastCategory; ++category) {
    EXPECT_EQ(game.timesPlayed(categoryOf(category).prompt), 1) << category;
  }
  EXPECT_EQ(game.timesPlayed("Let's Find out Which food have discount today.mp3"), 1);
}

TEST_F(SignBoard, EveryItemCanBeReachedAndShowsOnBothBoards) {
  tap(kSmallBoard);
  for (int category = kTitle; category <= kLastCategory; ++category) {
    openCategory(category);
    for (int item = 1; item <= categoryOf(category).items; ++item) {
      SCOPED_TRACE(thumbPicture(category, item));
      // Items are tried in rising order, so the next one is at most one page further down.
      if (!seenNode(thumbPicture(category, item))) tap(kItemsDown);
      const Node* thumb = seenNode(thumbPicture(category, item));
      ASSERT_TRUE(thumb);
      game.drag(centreOf(thumb), kBelowFirstSlot);
      EXPECT_TRUE(seenNode(bigPicture(category, item)));
      EXPECT_TRUE(anyNode(smallPicture(category, item)));
    }
    const auto lastPage = filesOf(seenNodes(numbered("BVPanel", category, "_Object")));
    // Another step down must leave the last page as it is, while a step up must take its first
    // item out of sight.
    tap(kItemsDown);
    EXPECT_EQ(filesOf(seenNodes(numbered("BVPanel", category, "_Object"))), lastPage);
    tap(kItemsUp);
    EXPECT_FALSE(seenNode(lastPage.front()));
  }
  EXPECT_EQ(game.timesPlayed("Panel Entry.mp3"), 1);
}

TEST_F(SignBoard, TheTapHandOpensTheBoardAndReturnsUntilTheSignIsBegun) {
  tap(kFirstStand, 2);
  // The same node is looked at again after the board has been opened and closed, so the hand has
  // to be hidden and shown, not made anew.
  const Node* hand = seenNode("Common_Indication_Hand.png");
  ASSERT_TRUE(hand);
  tap(hand->position());
  ASSERT_TRUE(seenNode("BV_BigBoard.png"));
  tap(centreOf(anyNode("levelback.png")));  // under the dimmer
  EXPECT_FALSE(seenNode("BV_BigBoard.png") || isQuitPopupUp());
  tap({100, 100}, 2);
  EXPECT_TRUE(isSeen(hand));

  tap(kSmallBoard);
  // One chosen item is enough for the sign to count as begun.
  tap(kFirstThumb);
  tap(kOnTheSign);
  tap({100, 100}, 2);
  EXPECT_FALSE(isSeen(hand));
}

TEST_F(SignBoard, DoingWhatTheStickerHintShowsPlacesASticker) {
  openStickers();
  ASSERT_TRUE(game.followDragHint());
  EXPECT_EQ(game.timesPlayed("Put Sound.mp3"), 1);
  EXPECT_FALSE(game.watchDragHint(3));
}

TEST_F(SignBoard, AStickerFillsEverySlotThatItCoversAndVanishesElsewhere) {
  openStickers();
  game.drag(kSecondThumb, {300, 560});
  EXPECT_THAT(bigStickers(), testing::Each(1));
  // bigStickers looks only at the slots, so this makes sure that the dropped picture itself is
  // gone too.
  EXPECT_FALSE(seenNode(bigPicture(kStickers, 2)));
  // A drop here covers the fourth and fifth slots, and both turn to 2.
  game.drag(kSecondThumb, {259, 99});
  EXPECT_THAT(bigStickers(), ElementsAre(1, 1, 1, 2, 2, 1));
  EXPECT_EQ(stickersOn("BV_SmallBoard4Item"), bigStickers());
}

TEST_F(SignBoard, ATappedStickerStaysPickedUntilItsCategoryIsLeft) {
  openStickers();
  tap(kSecondThumb);
  game.drag(kPanelEdge, kBelowFirstSlot);
  EXPECT_EQ(bigStickers().front(), 2);

  // Going to another category and closing the board both end the pick, so the count stays at the
  // one placement above.
  for (const Point wayOut : {kButtons[0], kOnTheSign}) {
    openCategory(kStickers);
    tap(kFirstThumb);
    tap(wayOut);
    game.drag(kPanelEdge, kBelowFirstSlot);
  }
  EXPECT_EQ(game.timesPlayed("Put Sound.mp3"), 1);
}

TEST_F(SignBoard, AButtonThatPulsesAsItsPageTurnsStaysHidden) {
  tap(kSmallBoard);
  tap(kButtonsDown, 0.3);
  tap(kButtons[1]);
  EXPECT_EQ(seenNodes("BV_Button").size(), 3u);
  EXPECT_FALSE(seenNode("BVPanel3.png"));
}

TEST_F(SignBoard, AChoiceWhileThePageGrowsLeavesTheOtherItemsAtFullSize) {
  tap(kSmallBoard);
  // game.tap adds none of the fixture's 1.3 seconds, so the choice comes while the page still
  // grows.
  game.tap(kButtons[1]);
  tap({720, 574});
  ASSERT_EQ(game.timesPlayed("Put Sound.mp3"), 1);
  EXPECT_EQ(anyNode(thumbPicture(kDiscount, 2))->scaleY(), 1);
}

}  // namespace
