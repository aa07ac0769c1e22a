/*
 * Brings customers of the four types into an empty scene and checks their place and size, their
 * idle chain and their cheers. The tests go through bringIn, which clears the recorded sounds
 * first, so what is heard afterwards belongs to the new customer. Expected values stand in tables
 * indexed by type - 1. Clips and voices are sampled while game time is moved on by waiting, and
 * gathered in sets, so the random order and repeats don't matter but a missing or extra pair
 * fails.
 */
#include "Classes/minigame/Customer.h"
#include "tests/support/Game.h"

namespace {

using Pairs = std::set<std::pair<std::string, std::string>>;  // a clip, and the voice that starts with it

class CustomerTest : public testing::Test {
 protected:
  Customer& bringIn(const CustomerSettings& settings) {
    Layer& scene = game.emptyScene();
    game.sounds.clear();
    return *Customer::create(scene, scene, settings);
  }

  Game game;
};

TEST_F(CustomerTest, OnlyTheFirstStandsMirroredAndEachHasItsPlaceAndSize) {
  // A negative x mirrors the figure. In all four pairs the width is 0.8 of the height, as in 0.7 *
  // 0.8 = 0.56.
  const std::array<Point, 4> scales{{{-0.56f, 0.7f}, {0.56f, 0.7f}, {0.48f, 0.6f}, {0.448f, 0.56f}}};
  for (int type = 1; type <= 4; ++type) {
    SCOPED_TRACE(type);
    const Customer& customer =
        bringIn({.boyPlace = {100, 50}, .girlPlace = {200, 50}, .narrow = true, .onlyType = type});
    EXPECT_FLOAT_EQ(customer.scaleX(), scales[type - 1].x);
    EXPECT_FLOAT_EQ(customer.scaleY(), scales[type - 1].y);
    EXPECT_EQ(customer.position().x, type <= 2 ? 100 : 200);
    EXPECT_EQ(customer.slotAlpha("B"), 0);
  }
}

TEST_F(CustomerTest, TheIdleChainGoesOnAndEachVoiceStartsWithItsGesture) {
  // The empty set for the fourth type means that a single voice during its idling fails the test.
  const std::array<Pairs, 4> voiced{Pairs{{"Leg_Movement", "Boy 1_Leg_Movement.mp3"}},
                                    Pairs{{"Tap", "Boy 2_tap.mp3"}, {"Lipsing", "BOY2_LIPSIGN.mp3"}},
                                    Pairs{{"Random1", "girl 1_random.mp3"}, {"Lipsing", "GIRL1_LIPSIGN.mp3"}}, Pairs{}};
  for (int type = 1; type <= 4; ++type) {
    SCOPED_TRACE(type);
    const Customer& customer = bringIn({.onlyType = type});
    Pairs heard;
    std::string clips;
    // 6000 steps of 0.1 make 600 seconds, which gives the rarer clips time to turn up.
    for (int tenth = 0; tenth < 6000; ++tenth) {
      // Voices gathered before the wait are paired with the clip showing after it, which leaves a
      // voice one more step for its clip to appear.
      const std::vector<std::string> voices = std::exchange(game.sounds, {});
      game.wait(0.1);
      const std::string clip(customer.clip());
      for (const std::string& voice : voices) heard.emplace(clip, voice);
      // A clip that lasts over many samples is noted once. The leading space stops a name from
      // matching the tail of a longer one.
      if (!clips.ends_with(" " + clip)) clips += " " + clip;
    }
    EXPECT_EQ(heard, voiced[type - 1]);
    EXPECT_THAT(clips, testing::HasSubstr(" Think1 Think2 Think3 Idle"));
  }
}

TEST_F(CustomerTest, ACheerIsPlayedOutWithItsVoiceThenFreesTheCustomerWhoIdlesAgain) {
  const std::array<Pairs, 4> cheers{
      Pairs{{"Happy", "Boy 1_Happy.mp3"}, {"Happy_Jump", "Boy 1_Happy_Jump.mp3"}}, Pairs{{"Laugh", "Boy 2_laugh.mp3"}},
      Pairs{{"Happy", "Girl 1_Happy.mp3"}, {"Laugh", "Girl 1_Laugh.mp3"}}, Pairs{{"Laugh", "Girl 3_Laugh.mp3"}}};
  for (int type = 1; type <= 4; ++type) {
    SCOPED_TRACE(type);
    Customer& customer = bringIn({.onlyType = type, .freedByIdleStep = false});
    Pairs heard;
    for (int round = 0; round < 12; ++round) {
      game.wait(0.3 * round);  // so that the cheers fall in every part of the chain
      // Marking the customer as occupied first makes the later isTappable check meaningful:
      // something must have released it by then.
      customer.setOpacity(kOccupied);
      customer.HappyAnimation();
      const std::string cheer(customer.clip());
      // No time passes between the cheer and this line, so the voice has to start within
      // HappyAnimation itself.
      heard.emplace(cheer, game.sounds.back());
      // The two checks close in on the end of the clip: one of 2 seconds is looked at after 1.9
      // and again after 2.1.
      game.wait(customer.clipLength(cheer) - 0.1);
      EXPECT_EQ(customer.clip(), cheer);
      EXPECT_FALSE(isTappable(&customer));
      game.wait(0.2);
      EXPECT_EQ(customer.clip(), "Idle");
      EXPECT_TRUE(isTappable(&customer));
    }
    EXPECT_EQ(heard, cheers[type - 1]);
  }
}

}  // namespace
