/*
 * Drives the warehouse car by dragging it and checks its position, its sounds, the boxes and the
 * driver's figure. Driving left fetches a box, driving right brings it back, and following the
 * drag hint then shelves it, three times in all. The game switches input off during its reactions,
 * so the longer helpers call waitForInput between drives. Tests on Warehouse itself begin with the
 * entrance, those on OpenWarehouse after it.
 */
#include "tests/support/Game.h"
#include "tests/support/Pixels.h"

namespace {

constexpr std::string_view kFall = "Box Fall Out of Truck.mp3";
constexpr std::string_view kPickUp = "Godaun Van Pick Box.mp3";
// The directions are factors: hold multiplies its 20 units of movement by them.
constexpr float kLeft = -1;
constexpr float kRight = 1;

class Warehouse : public testing::Test {
 protected:
  float carX() const { return car->position().x; }
  // The offset is added in the space of the car's own position and only then turned into a screen
  // point, so it follows the car wherever it stands.
  Point onCar(Point offset) const { return onScreenBeside(car, car->position() + offset); }
  Point grip() const { return onCar({-100, 120}); }
  void waitForInput() {
    // Input may still be on for a moment before a reaction switches it off, and without this wait
    // the poll below would end at once.
    game.wait(0.8);
    game.waitUntil([] { return input().isEnabled(); }, 3);
  }
  void hold(float way) {
    const Point from = grip();
    game.down(from);
    // One move sets the direction, and the car keeps driving until the finger is lifted.
    game.move(from + Point{20 * way, 0});
  }
  void driveFor(float way, double seconds) {
    hold(way);
    game.wait(seconds);
    game.up();
  }
  void fetchBox() {
    driveFor(kLeft, 4);
    waitForInput();
    driveFor(kRight, 4);
  }
  // A failed ASSERT leaves only this helper, so the calling test goes on after it.
  void shelveAll() {
    for (int box = 1; box <= 3; ++box) {
      waitForInput();
      fetchBox();
      ASSERT_TRUE(game.followDragHint());
      ASSERT_EQ(game.timesPlayed("Put Sound.mp3"), box);
    }
  }

  Game game{"Godavan_View"};
  // Declared after game, because members are built in that order and the lookup needs the open
  // scene.
  const Skeleton* car = static_cast<const Skeleton*>(anyNode("ON CAR"));
};

class OpenWarehouse : public Warehouse {
 protected:
  OpenWarehouse() { game.wait(7.5); }
};

TEST_F(Warehouse, TheTruckUnloadsAndTheCarDrivesIn) {
  const std::vector<std::pair<double, std::string>> story{{1, "Put the items on correct Places.mp3"},
                                                          {3, "Shutter open.mp3"},
                                                          {4, std::string(kFall)},
                                                          {5, "truck horn.mp3"},
                                                          {5.3, "car_start.mp3"},
                                                          {5.9, "car_happy.mp3"}};
  // Times are seconds since the scene opened, and each sound may be up to 0.07 off.
  const double start = game.now();
  for (const auto& [time, sound] : story) {
    game.waitUntil([&] { return game.timesPlayed(sound) > 0; }, 3);
    EXPECT_NEAR(game.now() - start, time, 0.07) << sound;
  }
  EXPECT_FALSE(input().isEnabled());
  // 5.9 and 1.6 make the 7.5 seconds that OpenWarehouse waits.
  game.wait(1.6);
  EXPECT_TRUE(input().isEnabled());
  EXPECT_NEAR(carX(), 933, 0.01);
  EXPECT_TRUE(seenNode("GV_Arrow"));
  EXPECT_THAT(game.looping(), IsEmpty());
}

TEST_F(OpenWarehouse, TheCarIsWholeOnTheScreenWhereverItRests) {
  // Zero stands for the place where the entrance leaves the car, before any drive.
  for (const float way : {0.0f, kLeft, kRight}) {
    if (way != 0) {
      waitForInput();
      driveFor(way, 4);
    }
    const Rect drawn = car->screenBox();
    EXPECT_TRUE(drawn.x >= 0 && drawn.right() <= kWindow.width) << "after driving " << way << ", at " << carX();
  }
}

// Sees what of the driver the fork-lift lets show, by hiding slots of the figure for one picture at a time.
class ForkliftDriver : public OpenWarehouse {
 protected:
  using Slots = std::vector<std::string_view>;
  using Mask = std::vector<bool>;
  // Where, in the figure's box a unit apart, these slots are drawn while the others are hidden too.
  Mask drawnBy(const Slots& slots, Slots others = {}) {
    // No game time passes between the two pictures, so a point that differs can only be one where
    // the slots are drawn.
    const std::vector<int> with = look(others);
    others.insert(others.end(), slots.begin(), slots.end());
    const std::vector<int> without = look(others);
    Mask drawn(with.size());
    for (std::size_t i = 0; i < with.size(); ++i) drawn[i] = with[i] != without[i];
    return drawn;
  }
  std::vector<int> look(const Slots& hidden) {
    for (const std::string_view slot : hidden) figure.setSlotAlpha(slot, 0);
    game.shot(folder.path / "look.png");
    // Slots are set back to 1, not to their former value, so only slots that are fully shown may
    // be passed.
    for (const std::string_view slot : hidden) figure.setSlotAlpha(slot, 1);
    const Pixels shot(folder.path / "look.png");
    const Rect area = car->screenBox();
    std::vector<int> colours;
    for (float y = area.y; y < area.top(); ++y)
      for (float x = area.x; x < area.right(); ++x) colours.push_back(shot.at({x, y}));
    return colours;
  }
  // How much of the second lies in the first.
  static double share(const Mask& in, const Mask& of) {
    double both = 0;
    for (std::size_t i = 0; i < of.size(); ++i) both += in[i] && of[i];
    // If 85 of the 100 points in the second mask are also in the first, the share is 0.85. An
    // empty second mask gives 0 / 0, which is not a number and fails any EXPECT_GT.
    return both / static_cast<double>(std::ranges::count(of, true));
  }

  // car is const, but hiding slots and setting clips change the figure, so it is searched for
  // again as a mutable node.
  Skeleton& figure = [this]() -> Skeleton& {
    for (Node* node : game.scene().flattened())
      if (node->file() == "ON CAR.json") return static_cast<Skeleton&>(*node);
    throw std::runtime_error("no fork-lift");
  }();
  const TemporaryFolder folder;
};

TEST_F(ForkliftDriver, HoldsTheWheelWithHisFeetInSightWhetherHeRestsOrDrives) {
  const Slots feet{"shoe-fore", "shoe-aft"};
  for (const std::string_view clip : {"Idle", "Stand_down_idle", "Stand_up", "start", "Back_down"}) {
    figure.setClip(clip, true);
    // A quarter into the clip, the figure is in a pose of the movement and not at its first frame.
    game.wait(figure.clipLength(clip) / 4);
    // Compares the feet as they appear with the feet as they would appear without the chassis: at
    // most a fifth may be covered.
    EXPECT_GT(share(drawnBy(feet), drawnBy(feet, {"chassis"})), 0.8) << clip;
    // The cab's points are taken with hand and forearm hidden, so this is the part of the hand
    // that lies over the cab.
    EXPECT_GT(share(drawnBy({"cab"}, {"hand-fore", "forearm-fore"}), drawnBy({"hand-fore"})), 0.5) << clip;
  }
}

TEST_F(Warehouse, AReversalDuringTheEntranceStopsTheHornAndAReactionEndsAHeldDrive) {
  // The horn sounds from second 5 and the car starts at 5.3, so this press comes while it drives
  // in.
  game.wait(5.5);
  game.down({1020, 150});
  game.move({900, 150});
  game.wait(0.1);
  game.move({1024, 180});
  game.wait(0.12);
  EXPECT_THAT(game.looping(), Not(Contains("truck horn.mp3")));
  EXPECT_FALSE(seenNode("levelback.png"));
  // The finger is still down when the reaction switches input off. The car has to stop there and
  // stay, even after the late lift.
  game.wait(0.45);
  ASSERT_FALSE(input().isEnabled());
  game.up();
  const float stoppedAt = carX();
  game.wait(3);
  EXPECT_EQ(carX(), stoppedAt);
  EXPECT_LT(onCar({}).x, 1000);
  EXPECT_TRUE(seenNode("levelback.png"));
  EXPECT_THAT(game.looping(), IsEmpty());
}

TEST_F(OpenWarehouse, FollowingTheHintsShelvesThreeBoxesAndAsksForNoFourth) {
  shelveAll();
  ASSERT_TRUE(game.waitUntil([] { return anyNode("PhaseCompleteParticle") != nullptr; }, 1.1));
  const Node* burst = anyNode("PhaseCompleteParticle");
  // The burst belongs at the middle of the top edge of the 1024 by 768 screen.
  EXPECT_EQ(onScreenBeside(burst, burst->position()), (Point{512, 768}));
  EXPECT_THAT(game.sounds, Contains("Wow All the items are arrange now.mp3"));
  waitForInput();
  // This drive would fetch another box, and its fall would raise the count below to 5.
  driveFor(kLeft, 3);
  EXPECT_LT(carX(), 1000);
  EXPECT_EQ(game.timesPlayed(kFall), 4);  // the pallet and three boxes
  EXPECT_TRUE(isBoardUp());
}

TEST_F(OpenWarehouse, AnyCornerOfTheBoxOnTheForksTakesItAndALiftPutsItBack) {
  for (int box = 1; box <= 3; ++box) {
    waitForInput();
    fetchBox();
    // Both offsets are measured from the car. The box's slot is hidden while the finger carries
    // the box and shown again after the lift.
    for (const Point corner : {Point{-250, 45}, Point{-162, 130}}) {
      game.down(onCar(corner));
      game.move({100, 100});
      EXPECT_EQ(car->slotAlpha(numbered("box", box, "")), 0);
      game.up();
      EXPECT_EQ(car->slotAlpha(numbered("box", box, "")), 1);
    }
    EXPECT_EQ(game.timesPlayed("Put Sound.mp3"), box - 1);
    ASSERT_TRUE(game.followDragHint());
  }
}

TEST_F(OpenWarehouse, ADriveStartsTheWayOfItsOwnFirstMove) {
  driveFor(kRight, 0.5);
  game.wait(0.3);
  const float start = carX();
  game.down(grip());
  // A press without a move must not go on with the drive to the right that came before.
  game.wait(0.5);
  EXPECT_EQ(carX(), start);
  game.move(grip() - Point{5, 0});
  game.wait(0.15);
  EXPECT_LT(carX(), start);
}

TEST_F(OpenWarehouse, TheBoxShowsOnTheForksEvenIfTheCarBacksOffAtOnce) {
  hold(kLeft);
  ASSERT_TRUE(game.waitUntil([&] { return game.timesPlayed(kPickUp) == 1; }, 2));
  // The lift comes as soon as the pick-up sound is heard, so the car backs off in the middle of
  // the pick-up.
  game.up();
  driveFor(kRight, 0.3);
  EXPECT_EQ(car->slotAlpha("box1"), 1);
}

TEST_F(OpenWarehouse, AWigglingFingerCannotLoseTheCarOrLeaveTheMotorRunning) {
  for (const float way : {kRight, kLeft}) {
    game.down(grip());
    // The finger jumps between x 812 and 212 for about 13 seconds each way round. The grip must
    // stay on the screen, or the car could no longer be taken.
    for (int wiggle = 0; wiggle < 60; ++wiggle) {
      game.move({512 + 300 * way, 180});
      game.wait(0.12);
      game.move({512 - 300 * way, 180});
      game.wait(0.1);
      ASSERT_TRUE((Rect{0, 0, 1024, 768}.contains(grip())));
      ASSERT_LE(game.looping().size(), 1u);
    }
    game.up();
    EXPECT_THAT(game.looping(), IsEmpty());
  }
}

}  // namespace
