/*
 * Plays two scenes around the same vegetable shelves and counts pictures and spoken lines. In
 * restocking, six rotten items leave the shelves and a belt then brings six fresh ones. In
 * shopping, the items on a list go into the basket. play repeats a ready-made move such as
 * restockOne or shopForOne, and a test that needs the fresh items must first get past the rotten
 * ones, mostly through reachTheRefill.
 */
#include "Classes/minigame/Praise.h"
#include "tests/support/Game.h"
#include "tools/drive/players/ProducePlayers.h"

namespace {

constexpr auto kRestocking = "Vegetabel_view";
constexpr auto kShopping = "Vegetabel_view2";
constexpr auto kArrow = "Common_ArrowIndication";

template <class Lines>
int timesSaid(const Game& game, const Lines& lines) {
  int times = 0;
  for (const char* line : lines) times += game.timesPlayed(line);
  return times;
}

// The pause follows every move, the last one too, so a long pause also serves as a wait after a
// single move.
void play(Game& game, void (*move)(Drive&), int times, double pause = 0.2) {
  for (; times > 0; --times, game.wait(pause)) move(game);
}

// Six moves clear the rotten items, and the two seconds let the belt bring the fresh ones and
// stop.
void reachTheRefill(Game& game) {
  play(game, restockOne, 6);
  game.wait(2);
}

// The shelf picture, of those whose file begins with `prefix`, that the arrow comes to stand over.
const Node* underTheArrow(Game& game, std::string_view prefix) {
  if (!game.waitUntil([] { return seenNode(kArrow); }, 7)) return nullptr;
  // Hidden pictures are searched too, because the arrow may stand over an empty place. It belongs
  // to the picture 70 below it, give or take 2, and without a match the result is null.
  for (const Node* item : allNodes(prefix)) {
    if (distance(item->position() + Point{0, 70}, seenNode(kArrow)->position()) < 2) return item;
  }
  return nullptr;
}

const Node* shelfItemThatIs(bool listed) {
  const Nodes icons = seenNodes("PanelFruit"), items = shelfPictures();
  // An item is listed if exactly one icon in sight has its tag. The result is used unchecked, so
  // the shelves must hold an item of the wanted sort.
  return *std::ranges::find_if(
      items, [&](const Node* item) { return (std::ranges::count(icons, item->tag(), &Node::tag) == 1) == listed; });
}

Point basket() { return centreOf(anyNode("phase_setview2_basket")); }

TEST(Restocking, SixGoOutAndSixComeIn) {
  Game game(kRestocking);
  game.wait(3.2);
  EXPECT_EQ(shelfPictures().size(), 56u);
  EXPECT_EQ(seenNodes("Veg_PanelVegDirty").size(), 6u);
  EXPECT_THAT(seenNodes("Veg_Move"), IsEmpty());
  EXPECT_THAT(game.sounds, ElementsAre(testing::StartsWith("There are some rotten"), "Main Girl_Hi.mp3"));

  play(game, restockOne, 6);
  game.wait(0.5);
  EXPECT_FALSE(input().isEnabled());
  EXPECT_THAT(game.looping(), Contains("Conveyor belt.mp3"));
  game.wait(1.5);
  EXPECT_THAT(game.looping(), IsEmpty());
  EXPECT_THAT(game.sounds, Contains(testing::StartsWith("Place the fresh")));
  EXPECT_EQ(freshOnBelt().size(), 6u);
  EXPECT_THAT(seenNodes("Veg_Movedirty"), IsEmpty());

  play(game, restockOne, 6);
  EXPECT_EQ(shelfPictures().size(), 56u);
  // Twelve moves bring eleven praises and one closing line, so the two add up to one answer for
  // each move.
  EXPECT_EQ(timesSaid(game, kSevenPraises), 11);
  EXPECT_EQ(game.timesPlayed("Wow Everything is arranged now.mp3"), 1);
  EXPECT_EQ(game.timesPlayed("Main Girl_Hi.mp3"), 2);
  EXPECT_TRUE(game.waitUntil(isBoardUp, 1.7));
}

TEST(Restocking, TheArrowShowsARottenItemAndLaterAnEmptyPlace) {
  Game game(kRestocking);
  play(game, restockOne, 5);
  EXPECT_EQ(underTheArrow(game, "Veg_PanelVegDirty"), seenNode("Veg_PanelVegDirty"));
  // The longer pause after the sixth rotten item gives the belt time to deliver.
  play(game, restockOne, 1, 2);
  play(game, restockOne, 5);
  const Node* place = underTheArrow(game, "Veg_PanelVeg");
  ASSERT_TRUE(place);
  game.drag(centreOf(freshOnBelt().at(0)), centreOf(place));
  EXPECT_TRUE(game.waitUntil(isBoardUp, 2));
}

TEST(Restocking, WhatIsDroppedElsewhereGoesBack) {
  Game game(kRestocking);
  for (const Node* item : {seenNode("Veg_PanelVegDirty"), seenNode("Veg_PanelVeg1")}) {
    game.drag(gripOf(item), {950, 600});
    EXPECT_FALSE(isSeen(item));
    game.wait(0.6);
    EXPECT_TRUE(isSeen(item));
    EXPECT_THAT(seenNodes("Veg_Move"), IsEmpty());
  }
  reachTheRefill(game);
  game.drag(centreOf(freshOnBelt().at(0)), {500, 20});
  game.wait(0.3);
  EXPECT_EQ(freshOnBelt().size(), 6u);
  // Two of these returns went to the shelves and one to the belt.
  EXPECT_EQ(game.timesPlayed("Object back.mp3"), 3);
}

TEST(Restocking, AShelvedItemCannotBeTakenFromTheBeltAgain) {
  Game game(kRestocking);
  reachTheRefill(game);
  const Point place = centreOf(freshOnBelt().at(0));
  play(game, restockOne, 1);
  game.drag(place, place + Point{0, 40});
  game.wait(0.3);
  EXPECT_EQ(freshOnBelt().size(), 5u);
  // No return sound means that the drag found nothing to pick up at the emptied place, rather than
  // lifting an item and giving it back.
  EXPECT_EQ(game.timesPlayed("Object back.mp3"), 0);
}

TEST(Restocking, APlaceIsNotFilledAgainWhileItsItemFliesBack) {
  for (std::uint32_t seed = 1; seed < 20; ++seed) {
    Game game(kRestocking, seed);
    reachTheRefill(game);
    const int kind = freshOnBelt().at(0)->tag();
    play(game, restockOne, 1);
    const Nodes fresh = freshOnBelt(), shelved = shelfPictures();
    const auto twin = std::ranges::find(fresh, kind, &Node::tag);
    // The case needs two fresh items of one kind, which not every deal has, so further seeds are
    // tried until one does.
    if (twin == fresh.end()) continue;
    const Node* refilled = *std::ranges::find(shelved, kind, &Node::tag);
    game.drag(gripOf(refilled), {950, 600});
    // So short a wait leaves the item still on its way back, while its twin is dropped on the
    // place it left.
    game.wait(0.05);
    game.down(centreOf(*twin));
    game.move(centreOf(refilled) - Point{0, 100});
    game.up();
    game.wait(1);
    // Fifty items that stayed on the shelves and six from the belt make 56, wherever each of them
    // ends up. A twin let into the place of the returning item would leave the sum one short.
    EXPECT_EQ(shelfPictures().size() + freshOnBelt().size(), 56u);
    return;
  }
  FAIL() << "no deal had two of a kind";
}

TEST(Shopping, EverySlotCanBeTakenByItsOwnPicture) {
  Game game(kShopping);
  ASSERT_EQ(shelfPictures().size(), 56u);
  for (const Node* item : shelfPictures()) {
    // A grip may lie off the centre where neighbours overlap the item, but no further than this,
    // or the player would not be touching the picture as seen.
    EXPECT_LT(distance(gripOf(item), centreOf(item)), 20) << item->file();
    game.drag(gripOf(item), {950, 600}, 0.1);
    EXPECT_FALSE(isSeen(item)) << item->file();
    game.wait(0.6);
  }
}

TEST(Shopping, FiveListsAreTickedOff) {
  Game game(kShopping);
  for (int list = 1; list <= 5; ++list) {
    EXPECT_EQ(shelfPictures().size(), 56u);
    EXPECT_EQ(allNodes("PanelFruit").size(), 4u);
    // Three of the four come first to show that the thanks wait: even on the fifth list they are
    // not heard after the nineteenth delivery, only after the twentieth.
    play(game, shopForOne, 3, 1.1);
    EXPECT_EQ(seenNodes("FireRight_Arrow").size(), 3u);
    EXPECT_EQ(game.timesPlayed("thank you for your help.mp3"), 0);
    play(game, shopForOne, 1, 1.1);
  }
  EXPECT_THAT(game.sounds, Contains(testing::StartsWith("help h")));
  EXPECT_EQ(timesSaid(game, kSevenPraises), 20);
  EXPECT_EQ(game.timesPlayed("thank you for your help.mp3"), 1);
  EXPECT_TRUE(game.waitUntil(isBoardUp, 1.7));
}

TEST(Shopping, TheArrowAndThenTheHandLeadThroughAList) {
  Game game(kShopping);
  for (int delivered = 1; delivered <= 4; ++delivered) {
    const Node* item = underTheArrow(game, "Veg_PanelVeg");
    ASSERT_TRUE(item);
    game.down(gripOf(item));
    const auto stroke = game.watchDragHint();
    ASSERT_TRUE(stroke);
    game.slide(stroke->to, 1);
    game.up();
    EXPECT_EQ(timesSaid(game, kSevenPraises), delivered);
  }
}

TEST(Shopping, AnUnlistedKindIsScoldedOnceAndAListedOneIsTakenOnce) {
  Game game(kShopping);
  const Node* unlisted = shelfItemThatIs(false);
  for (int tries = 0; tries < 2; ++tries, game.wait(0.6)) game.drag(gripOf(unlisted), basket());
  EXPECT_EQ(timesSaid(game, kScoldings), 1);
  EXPECT_TRUE(isSeen(unlisted));

  const std::string kind(shelfItemThatIs(true)->file());
  // The picture is looked up afresh for each try, since the first item has left the shelf and the
  // second try needs another of its kind.
  for (int tries = 0; tries < 2; ++tries, game.wait(0.6)) game.drag(gripOf(seenNodes(kind).front()), basket());
  EXPECT_EQ(timesSaid(game, kSevenPraises), 1);
  EXPECT_EQ(shelfPictures().size(), 55u);
}

TEST(Restocking, ATouchOnTheMiddleOfARottenItemNeverLiftsAFreshOneBehindIt) {
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    Game game("Vegetabel_view", seed);
    for (const Node* rotten : seenNodes("Veg_PanelVegDirty")) {
      game.down(centreOf(rotten));
      game.move({500, 600});
      EXPECT_TRUE(seenNode("Veg_Movedirty")) << "seed " << seed;
      game.up();
      game.wait(0.6);
    }
  }
}

}  // namespace
