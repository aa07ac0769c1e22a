/*
 * Plays Phase_setview2, where a cartoon in the customer's thought asks for two goods that the
 * finger drags from the shelves to the basket. The cartoon sets the pace: watchCartoon lets it
 * come and go, kindOfSlot then tells the two needed kinds, and fetch drops a good of one kind.
 * serveRequest chains these steps for a whole request, and two served requests bring up the board.
 */
#include <set>

#include "tests/support/Game.h"

namespace {

constexpr std::string_view kPairs = "Phase_setview2";
constexpr Point kBasket{306, 189};
constexpr Point kNowhere{600, 200};
constexpr Point kCustomer{114, 250};
constexpr Point kThought{154, 527};

bool cartoonShows() { return seenNode("setview2_animpopup"); }
const Node* arrow() { return seenNode("Common_ArrowIndication"); }

void watchCartoon(Game& game) {
  // This wait is needed because the next one would end at once while no cartoon has started. The
  // 11 seconds there leave room for the longest cartoon, which takes ten.
  ASSERT_TRUE(game.waitUntil(cartoonShows, 5));
  ASSERT_TRUE(game.waitUntil([] { return !cartoonShows(); }, 11));
}

// The frontmost of that kind on the shelves.
const Node* goodOfKind(int kind) {
  Nodes goods = seenNodes("setview1_");
  std::erase_if(goods, [=](const Node* node) { return node->z() != 2 || node->tag() != kind; });
  // The last in drawing order is in front. At least one good of the kind must be in sight, or
  // there is nothing to return.
  return goods.back();
}
// The tag is the kind plus 1000, so 1007 means kind 7. Counting over allNodes keeps the slot
// numbers steady once a filled slot is out of sight.
int kindOfSlot(int slot) { return allNodes("Phase_setview2_Que")[slot]->tag() - 1000; }

void fetch(Game& game, int kind) {
  game.drag(centreOf(goodOfKind(kind)), kBasket);
  game.wait(0.35);
}

void serveRequest(Game& game) {
  watchCartoon(game);
  for (const int slot : {0, 1}) fetch(game, kindOfSlot(slot));
}

std::vector<std::string> narrations(const Game& game) {
  std::vector<std::string> voices = game.sounds;
  std::erase_if(voices, [](const std::string& sound) { return !sound.starts_with("00"); });
  return voices;
}

TEST(Pairs, TheArrowAndTheHandStandOnANeededGoodAndLeadToTheBoard) {
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    Game game(kPairs, seed);
    for (int drops = 1; drops <= 4; ++drops) {
      ASSERT_TRUE(game.waitUntil([] { return arrow() && !cartoonShows(); }, 15));
      // The arrow stands 62 above the middle of the good it means.
      const Point pointedAt = centreOf(arrow()) - Point{0, 62};
      game.down(pointedAt);
      const auto stroke = game.watchDragHint();
      ASSERT_TRUE(stroke);
      EXPECT_LT(distance(stroke->from, pointedAt), 55);  // it may have picked a neighbour of the same kind
      game.slide(stroke->to, 0.5);
      game.up();
      EXPECT_EQ(game.timesPlayed("Put Sound.mp3"), drops);
    }
    EXPECT_TRUE(game.waitUntil(isBoardUp, 1.3));
    EXPECT_THAT(narrations(game), ElementsAre(testing::_, testing::Ne(narrations(game)[0])));
  }
}

TEST(Pairs, EachCartoonHasItsLengthAndItsPairAndIsReplayedFromItsStart) {
  struct Expected {
    double seconds;
    std::string_view left, right;
  };
  std::map<std::string, Expected> needs{{"001.mp3", {7, "shower", "soap"}},  {"002.mp3", {5.6, "ink", "pan"}},
                                        {"003.mp3", {10, "tube", "napkin"}}, {"004.mp3", {4, "dustbeen", "shampoo"}},
                                        {"005.mp3", {4, "catel", "cup"}},    {"006.mp3", {4.8, "knitting", "book"}}};
  const auto poseOfPieces = [] {
    std::vector<std::tuple<std::string, Point, float, float, int, bool>> pose;
    for (const Node* piece : anyNode("setview2_animpopup")->parent()->flattened()) {
      pose.emplace_back(piece->file(), piece->position(), piece->rotation(), piece->scaleX(), piece->opacity(),
                        piece->isVisible());
    }
    return pose;
  };
  for (std::uint32_t seed = 1; seed <= 60 && !needs.empty(); ++seed) {
    Game game(kPairs, seed);
    game.waitUntil(cartoonShows, 2);
    // Taking the entry out makes each cartoon count once: a seed that repeats one gets an empty
    // handle and is skipped, and the loop ends when no entry is left. If 60 seeds are not enough,
    // the check after the loop fails.
    const auto need = needs.extract(narrations(game).at(0));
    if (!need) continue;
    SCOPED_TRACE(need.key());
    const double start = game.now();
    const auto firstPose = poseOfPieces();
    game.tap(kThought);  // not while it plays
    // The rubbing loop must sound during 006.mp3 and during no other cartoon.
    EXPECT_EQ(testing::Value(game.looping(), Contains("Sponge rub.mp3")), need.key() == "006.mp3");
    watchCartoon(game);
    EXPECT_NEAR(game.now() - start, need.mapped().seconds, 0.03);
    EXPECT_THAT(game.looping(), IsEmpty());
    EXPECT_THAT(goodOfKind(kindOfSlot(0))->file(), testing::HasSubstr(std::string(need.mapped().left)));
    EXPECT_THAT(goodOfKind(kindOfSlot(1))->file(), testing::HasSubstr(std::string(need.mapped().right)));

    input().press(0, kThought);  // with no frame after it
    EXPECT_EQ(poseOfPieces(), firstPose);
    // Exactly two entries, the first showing and this replay, prove that the tap made during the
    // cartoon started nothing.
    EXPECT_THAT(narrations(game), ElementsAre(need.key(), need.key()));
    EXPECT_FALSE(seenNode("Phase_setview2_bulb"));
  }
  EXPECT_TRUE(needs.empty());
}

TEST(Pairs, OnlyOneOfEachNeededKindCountsAndTheShelvesAreRefilled) {
  Game game(kPairs);
  watchCartoon(game);
  const Nodes shelves = seenNodes("setview1_");
  const int left = kindOfSlot(0), right = kindOfSlot(1);
  fetch(game, left == 7 ? 12 : 7);
  EXPECT_EQ(seenNodes("setview1_"), shelves);
  fetch(game, left);
  // One good of this kind is already in the basket, so the second is refused like the wrong kind
  // before it, which makes two returns.
  fetch(game, left);
  EXPECT_EQ(game.timesPlayed("Object back.mp3"), 2);
  EXPECT_EQ(seenNodes("Phase_setview2_Que").size(), 1u);
  fetch(game, right);
  game.wait(2);
  EXPECT_EQ(seenNodes("setview1_"), shelves);
  EXPECT_EQ(seenNodes("Phase_setview2_Que").size(), 2u);
  EXPECT_FALSE(arrow());
  EXPECT_FALSE(input().isEnabled());
  game.wait(1.2);
  EXPECT_TRUE(input().isEnabled());
}

TEST(Pairs, BeforeTheFirstCartoonNothingIsReplayedOrPointedAt) {
  Game game(kPairs);
  game.tap(kThought);
  game.tap(kCustomer);
  game.drag(centreOf(goodOfKind(7)), kNowhere);
  EXPECT_THAT(game.sounds, Contains("Object back.mp3"));
  EXPECT_THAT(game.sounds, Not(Contains("think pop up.mp3")));
  // The arrow is due between five and six seconds after the drag.
  EXPECT_FALSE(game.waitUntil(arrow, 5));
  EXPECT_TRUE(game.waitUntil(arrow, 1));
}

TEST(Pairs, TheCustomerReplaysTheCartoonUntilTheLastDrop) {
  Game game(kPairs);
  serveRequest(game);
  watchCartoon(game);
  game.tap(kCustomer);
  serveRequest(game);
  // The fourth and last drop has been made, so this tap must add nothing to the one replay from
  // before.
  game.tap(kCustomer);
  EXPECT_EQ(game.timesPlayed("think pop up.mp3"), 1);
  EXPECT_TRUE(game.waitUntil(isBoardUp, 1));
}

TEST(Pairs, AFlickedGoodIsPutBackByTheNextPickOrReplay) {
  for (const bool replays : {false, true}) {
    Game game(kPairs);
    watchCartoon(game);
    const Nodes shelves = seenNodes("setview1_");
    const Point wrongGood = centreOf(goodOfKind(kindOfSlot(0) == 7 ? 12 : 7));
    game.drag(centreOf(goodOfKind(kindOfSlot(0))), kNowhere, 0.1);
    game.wait(0.5);
    EXPECT_NE(seenNodes("setview1_"), shelves);
    // The press alone must bring the flicked good back, which half a second of waiting did not do.
    // The slide to the basket then proves that neither kind of press leaves the needed good in
    // hand.
    game.down(replays ? kThought : wrongGood);
    EXPECT_EQ(seenNodes("setview1_"), shelves);
    EXPECT_FALSE(seenNode("Common_Indication_Hand"));
    game.slide(kBasket, 0.5);
    EXPECT_THAT(game.sounds, Not(Contains("Put Sound.mp3")));
  }
}

TEST(Pairs, NoCustomerAndNoThoughtCoversTheBackButton) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    Game game(kPairs, seed);
    const Rect button = anyNode("levelback")->screenBox();
    const Node* customer = anyNode("Shadow..png")->parent();
    EXPECT_FALSE(anyNode("Phase_setview2_thingking")->screenBox().intersects(button));
    // waitUntil gives up after 20 seconds, so false means that the customer kept clear of the
    // button all that time.
    EXPECT_FALSE(game.waitUntil([&] { return customer->screenBox().intersects(button); }, 20)) << customer->file();
  }
}

}  // namespace
