/*
 * Plays the Phase_setview1 scene with a scripted finger and checks what shows, what sounds and
 * when. Each test starts its own Game and waits 3.1 seconds before it touches a good.
 * goodsOnCounter then gives the goods still to be placed, outlineFor finds where one belongs, and
 * carry and placeOne bring it there. The helpers look their nodes up in the running scene, so
 * their answers change with each good placed.
 */
#include <set>

#include "Classes/minigame/Praise.h"
#include "tests/support/Game.h"

namespace {

// A held copy is drawn above the finger, so the finger stops 70 below an outline's centre to bring
// the copy over it.
constexpr Point kBelow{0, -70};
constexpr Point kNowhere{60, 300};

Nodes goodsOnCounter() {
  Nodes goods = seenNodes("setview1_");
  std::erase_if(goods, [](const Node* node) { return !node->file().ends_with("1.png") || node->z() != 20; });
  return goods;
}

// The empty outline of that good's kind.
const Node* outlineFor(const Node* good) {
  const Nodes nodes = allNodes("setview1_");
  // In the list an outline is followed by the picture that fills it, so a hidden follower means
  // that the place is still empty. The bound stops one short for this look ahead, and holds for an
  // empty list too.
  for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
    if (nodes[i]->z() == 1 && nodes[i]->tag() == good->tag() && !nodes[i + 1]->isVisible()) return nodes[i];
  }
  return nullptr;
}

void carry(Game& game, const Node* good, Point finger) {
  game.down(centreOf(good));
  game.move(finger);
}

void placeOne(Game& game) {
  const Node* good = goodsOnCounter().front();
  carry(game, good, centreOf(outlineFor(good)) + kBelow);
  game.up();
}

TEST(Arranging, InEveryLayoutAGoodCountsOverItsOutlineAndUnderTheArrow) {
  std::set<std::vector<float>> layouts;
  for (std::uint32_t seed = 1; seed <= 32; ++seed) {
    SCOPED_TRACE(seed);
    Game game("Phase_setview1", seed);
    game.wait(3.1);
    const Point shower = centreOf(anyNode("setview1_shower.png"));
    // These three numbers tell the layouts apart, and the set drops repeats, so 32 seeds must give
    // exactly eight.
    layouts.insert({shower.x, shower.y, centreOf(anyNode("setview1_pan.png")).x});
    int band = 0;
    for (const Node* good : goodsOnCounter()) {
      // Tags run in pairs, 1 and 2 for band 0 up to 11 and 12 for band 5, and the counter offers
      // one good of each pair in that order.
      EXPECT_EQ((good->tag() - 1) / 2, band++);
      game.down(centreOf(good));
      game.wait(0.15);
      const Node* aim = seed % 2 ? outlineFor(good) : seenNode("Common_ArrowIndication");
      // Odd seeds go by the outline, even ones by the arrow, which stands higher and so needs
      // twice the offset, 140 instead of 70.
      game.move(centreOf(aim) + kBelow * (seed % 2 ? 1 : 2));
      // Checked before the finger lifts, since a good counts during the move and not on release.
      EXPECT_FALSE(good->isVisible()) << good->file();
      EXPECT_FALSE(seenNode("Common_ArrowIndication"));
      game.up();
      game.wait(0.5);
    }
    EXPECT_EQ(game.timesPlayed("Put Sound.mp3"), 6);
  }
  EXPECT_EQ(layouts.size(), 8u);
}

// Where the squeezed layer shows things, the pick's arrow points and the placement's burst rises.
TEST(Arranging, TheArrowPointsAtTheOutlineAsDrawnAndTheBurstRisesFromIt) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Game game("Phase_setview1", seed);
    game.wait(3.1);
    for (const Node* good : goodsOnCounter()) {
      SCOPED_TRACE(good->file());
      const Node* outline = outlineFor(good);
      game.down(centreOf(good));
      game.wait(0.15);
      const Rect arrow = seenNode("Common_ArrowIndication")->screenBox();
      EXPECT_TRUE(outline->screenBox().contains({arrow.centre().x, arrow.y})) << "its tip";
      EXPECT_NEAR(arrow.centre().x, centreOf(outline).x, 0.5);
      game.move(centreOf(outline) + kBelow);
      game.wait(0.15);
      const Node* burst = anyNode("ToolCompleteParticle");
      EXPECT_LT(distance(onScreenBeside(burst, burst->position()), centreOf(outline)), 0.5);
      game.up();
      game.wait(0.5);
    }
  }
}

// A copy counts while its drawing covers the middle of its outline, and not a little beside it.
TEST(Arranging, ACopyCountsOnlyWhileDrawnOverItsOutline) {
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Game game("Phase_setview1", seed);
    game.wait(3.1);
    int placed = 0;
    for (const Node* good : goodsOnCounter()) {
      SCOPED_TRACE(good->file());
      const Point outline = centreOf(outlineFor(good));
      game.down(centreOf(good));
      const float halfWidth = good->screenBox().width / 2;
      struct Beside {
        float by;
        bool counts;
      };
      // With a half width of 40, shifts of -43 and 43 miss the middle, while 37 or -37 still
      // covers it. The hit comes last because it places the good, and its side alternates from
      // good to good.
      for (const Beside beside : {Beside{-halfWidth - 3, false}, Beside{halfWidth + 3, false},
                                  Beside{placed % 2 ? halfWidth - 3 : 3 - halfWidth, true}}) {
        game.move(outline + Point{beside.by, 0} + kBelow);
        EXPECT_EQ(game.timesPlayed("Put Sound.mp3"), placed + beside.counts) << beside.by;
      }
      game.up();
      game.wait(0.5);
      ++placed;
    }
  }
}

TEST(Arranging, PraiseIsSpacedAndTheBoardFollowsTheLastGood) {
  Game game("Phase_setview1");
  game.wait(3.1);
  for (int i = 0; i < 6; ++i) {
    game.wait(0.7);
    placeOne(game);
  }
  int praises = 0;
  for (const char* praise : kTenPraises) praises += game.timesPlayed(praise);
  EXPECT_EQ(praises, 2);
  // Counted from the last good, the closing line is still silent after 0.9 seconds and has played
  // by 3.6, and the board follows within another 0.15.
  game.wait(0.9);
  EXPECT_THAT(game.sounds, Not(Contains("Wow Everything is arranged now.mp3")));
  game.wait(2.7);
  EXPECT_THAT(game.sounds, testing::IsSupersetOf({"Wow Everything is arranged now.mp3", "particle.mp3"}));
  EXPECT_FALSE(isBoardUp());
  game.wait(0.15);
  EXPECT_TRUE(isBoardUp());
}

TEST(Arranging, AGoodLetGoElsewhereJumpsHomeAndCannotBePickedAtOnce) {
  Game game("Phase_setview1");
  game.wait(3.1);
  const Node* good = goodsOnCounter()[2];
  carry(game, good, kNowhere);
  EXPECT_FALSE(seenNode("levelback"));
  game.up();
  EXPECT_EQ(good->position(), (Point{419, 161}));
  EXPECT_TRUE(seenNode("levelback"));
  // Tapped without a wait, the good must not be picked: a second pick and release would play the
  // sound again.
  game.tap(centreOf(good));
  EXPECT_EQ(game.timesPlayed("Object back.mp3"), 1);
  game.wait(0.3);
  placeOne(game);
  EXPECT_EQ(goodsOnCounter().size(), 5u);
}

TEST(Arranging, AGoodLiftedFromTheShelvesGoesBack) {
  Game game("Phase_setview1");
  game.wait(3.1);
  const Nodes before = seenNodes("setview1_");
  carry(game, seenNode("setview1_tube.png"), kNowhere);
  EXPECT_EQ(seenNodes("setview1_").size(), before.size() - 1);
  EXPECT_EQ(seenNode("setview1_")->file(), "setview1_tube1.png");
  game.up();
  EXPECT_EQ(seenNodes("setview1_"), before);
  EXPECT_THAT(game.sounds, Contains("Object back.mp3"));
}

}  // namespace
