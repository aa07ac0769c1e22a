/*
 * Plays the cupcake game through its oven, decorating panel and serving, by tapping and dragging
 * as a player would. The fixture's helpers build on each other: heat and open the oven, put the
 * cake in, bake, take it out, and only then is the panel there to choose from. Their waits let one
 * step finish before the next, since the game ignores what comes out of turn. Positions are given
 * in the main layer and turned into screen points by at(), while results are read from the visible
 * nodes, the recorded sounds and the calls to the host.
 */
#include "tests/support/Game.h"
#include "tests/support/Pixels.h"

namespace {

constexpr auto kSwitch = "cupcake_ovenOn", kDoor = "cupcake_ovendoor", kFinish = "cupcake_Right.png";
constexpr auto kTopping = "cupcakeview_Ingrediant", kThumbnail = "cupcakeview_thumb";

// From the main layer to the screen.
Point at(Point point) { return onScreenBeside(anyNode("cupcakeview_Table"), point); }
// The shadow is one part of the cake; its parent is the node that moves as a whole.
const Node* cake() { return anyNode("cupcake_cakeshadow")->parent(); }
bool isNear(Point a, Point b) { return distance(a, b) < 0.01f; }

class Bakery : public testing::Test {
 protected:
  void tap(std::string_view file, double thenWait = 0) {
    game.tap(centreOf(anyNode(file)));
    game.wait(thenWait);
  }
  // The order is fixed: a door tapped before the oven is hot stays shut.
  void openHotOven() {
    game.wait(2.1);
    tap(kSwitch, 2.1);
    tap(kDoor, 0.3);
  }
  void putIn() { game.drag(at({288, 230}), at({780, 410})); }
  void bakeAndOpen() {
    game.wait(1);
    tap(kSwitch, 3.2);
    tap(kDoor, 0.3);
  }
  void takeOut() { game.drag(at({780, 420}), at({280, 190})); }
  // Leaves the baked cake out of the oven with the panel ready; the last wait covers its arrival.
  void reachThePanel() {
    openHotOven();
    putIn();
    bakeAndOpen();
    takeOut();
    game.wait(1.1);
  }
  // The tool has to be picked first to bring up its thumbnails. choose(3) taps
  // cupcakeview_mainpanelitem_3 and then cupcakeview_thumb3_1.
  void choose(int tool, int item = 1) {
    tap(numbered("cupcakeview_mainpanelitem_", tool));
    tap(numbered(numbered(kThumbnail, tool, "_"), item), 0.6);
  }
  // Meant for a cake with a single topping, since the lookup by name doesn't tell several apart.
  const Node* addTopping() {
    choose(3);
    return anyNode(kTopping);
  }
  // Finger 0 goes to `first` and finger 1 to `second`; both must already be down.
  void moveBoth(Point first, Point second) {
    input().move(0, first);
    game.move(second, 1);
  }

  Game game{"CupCakeVIew"};
};

TEST_F(Bakery, DoingWhatTheHandShowsTellsTheWholeStoryInBothRoles) {
  // The tip lies at a tenth of the picture's width and 0.86 of its height: for a hand of 100 by
  // 200 that is the point (10, 172).
  const auto fingertipOf = [](const Node* hand) {
    return hand->toScreen()(Point{hand->size().width * 0.1f, hand->size().height * 0.86f});
  };
  const auto tapAsShown = [&](double thenWait) {
    game.tap(fingertipOf(allNodes("Common_Indication_Hand").front()));
    game.wait(thenWait);
  };
  const auto dragAsShown = [&] {
    const auto stroke = game.watchDragHint();
    ASSERT_TRUE(stroke);
    // The stroke is shifted by the distance from its start to the fingertip, so that the finger
    // goes where the hand points. This holds if the hand stands at the start of its stroke at this
    // moment.
    const Point toTip = fingertipOf(allNodes("Common_Indication_Hand").front()) - stroke->from;
    game.drag(stroke->from + toTip, stroke->to + toTip, 2.5);
    game.wait(2.2);
  };
  for (const int role : {6, 4}) {
    game.open("CupCakeVIew");
    whichphase = role;
    game.wait(2.1);
    tapAsShown(2.5);
    tapAsShown(0);
    dragAsShown();
    tapAsShown(3.5);
    EXPECT_TRUE(seenNode("cupcake_cakeAnimation_4"));
    tapAsShown(0);
    dragAsShown();
    EXPECT_FALSE(seenNode("cupcake_Ovenback"));
    // The finish button must stay hidden until all three tools have been used, whatever their
    // order.
    for (const int tool : {2, 3, 1}) {
      EXPECT_FALSE(seenNode(kFinish));
      choose(tool, 2);
    }
    EXPECT_TRUE(seenNode("cupcakeview_Cream_2") && seenNode("cupcakeview_Cup_2") && !seenNode("cupcake_cakeAnim"));
    tap(kFinish);
    dragAsShown();
    EXPECT_TRUE(game.waitUntil(isBoardUp, 1));

    const std::vector<std::string> story{"Let's make the cup cake.mp3",
                                         "Switch on the Oven.mp3",
                                         "open it.mp3",
                                         "Put it in the Oven.mp3",
                                         "Switch on the Oven.mp3",
                                         "Leave it for sometime.mp3",
                                         "Take it out.mp3",
                                         "Wow Cup Cake is Ready.mp3",
                                         "Select Your Favorite Design of cup.mp3",
                                         "It look so Delecious.mp3",
                                         "particle.mp3"};
    auto heard = game.sounds.begin();
    for (const std::string& line : story) {
      // The search goes on behind the last match, so other sounds may come in between but the
      // order must hold. The line about switching on the oven is listed twice and needs two
      // separate plays.
      heard = std::find(heard, game.sounds.end(), line);
      ASSERT_NE(heard++, game.sounds.end()) << line;
    }
    EXPECT_THAT(game.looping(), IsEmpty());
    EXPECT_TRUE(leaveMiniGame(game));
  }
}

TEST_F(Bakery, TheOvenAnswersOnlyInTurnAndStopsEarlyWithTheCakeAsItIs) {
  game.wait(2.1);
  // The oven is still cold, so this tap must not open the door. Of the two switch taps that
  // follow, the second must be ignored while it heats.
  tap(kDoor);
  for (int time = 0; time < 2; ++time) tap(kSwitch, 1.1);
  EXPECT_EQ(game.timesPlayed("Oven on new.mp3"), 1);
  EXPECT_EQ(game.timesPlayed("Oven Door Open.mp3"), 0);
  tap(kDoor, 0.3);
  putIn();
  game.wait(3);
  tap(kSwitch, 0.5);
  EXPECT_THAT(game.looping(), ElementsAre("Timer.mp3"));
  // A second tap during baking stops the timer early. The cake stays at stage 2, where a full bake
  // reaches stage 4, and another voice line is heard.
  tap(kSwitch, 4);
  EXPECT_THAT(game.looping(), IsEmpty());
  EXPECT_TRUE(seenNode("cupcake_cakeAnimation_2"));
  EXPECT_THAT(game.sounds, testing::AllOf(Contains("pen the Door.mp3"), Not(Contains("Take it out.mp3"))));
}

TEST_F(Bakery, AMissedCakeGoesBackAndOneThatIsPutDownCannotBeSnatched) {
  // First lets go of the cake away from any target and expects it back at `home` with the hint
  // showing again. Then it drops the cake in the right place and tries at once to grab it three
  // times while it settles.
  const auto missThenSnatch = [&](Point from, Point to, Point home) {
    game.drag(at(from), at({500, 650}));
    EXPECT_TRUE(game.watchDragHint());
    EXPECT_TRUE(isNear(cake()->position(), home));
    game.drag(at(from), at(to), 0.05);
    for (int time = 0; time < 3; ++time) game.drag(centreOf(anyNode("cupcake_cakeCup")), at(to), 0.1);
  };
  openHotOven();
  missThenSnatch({288, 230}, {780, 410}, {0, 0});
  bakeAndOpen();
  EXPECT_EQ(game.timesPlayed("Oven Door Close.mp3"), 1);
  // The cake's position counts from its place on the table, so home is (380, 100) while it is in
  // the oven and (0, 0) once it is out.
  missThenSnatch({780, 420}, {280, 190}, {380, 100});
  game.wait(0.65);
  EXPECT_TRUE(isNear(cake()->position(), {0, 0}));
  EXPECT_EQ(game.timesPlayed("Oven Door Close.mp3"), 2);
  EXPECT_TRUE(solve(game));
}

TEST_F(Bakery, TheArrowsLeadThroughEveryChoiceAndEachOneApplies) {
  reachThePanel();
  const std::array applied{"cupcakeview_Cream_", "cupcakeview_Cup_", "cupcakeview_Ingrediant__("};
  // Each row holds a tool, its pages and its items. Together they make 22 + 11 + 10 = 43, the
  // number of thumbnail sounds expected at the end.
  for (const auto [tool, pages, items] : {std::array{3, 6, 22}, {2, 4, 11}, {1, 3, 10}}) {
    tap(numbered("cupcakeview_mainpanelitem_", tool));
    // On the first page the up arrow has nowhere to go, so the count below must still start with
    // item 1.
    tap("cupcakeview_PanelUp", 0.6);
    int item = 0;
    for (int page = 1; page <= pages; ++page) {
      for (const Node* thumbnail : seenNodes(kThumbnail)) {
        tap(thumbnail->file(), 0.6);
        // The closing mark pins down the whole number, so that item 1 can't be taken for item 10.
        EXPECT_TRUE(seenNode(numbered(applied[tool - 1], ++item, tool == 3 ? ")" : ".png")));
      }
      tap("cupcakeview_PanelDown", 0.6);
    }
    EXPECT_EQ(item, items);
    EXPECT_EQ(anyNode("cupcakeview_PanelDown")->opacity(), 150);
  }
  // The first icings of all three pages share one centre.
  EXPECT_EQ(game.timesPlayed("Tap Button (Panel 2) (1).mp3") + game.timesPlayed("Tap Button (Panel 2) (2).mp3"), 43);
  // Tool 1 came last and stands on its third page; one step up shows the second, which holds
  // thumbnail 5.
  tap("cupcakeview_PanelUp");
  EXPECT_TRUE(seenNode("cupcakeview_thumb1_5"));
}

TEST_F(Bakery, AToppingHangsAboveTheFingerAndStaysReturnsOrIsBinned) {
  reachThePanel();
  const Node* topping = addTopping();
  game.drag(centreOf(topping), at({180, 250}));
  // The topping hangs 100 above the finger, so letting go at y 250 leaves it at 350. A drop beside
  // the cake brings it back to this spot.
  EXPECT_TRUE(isNear(topping->position(), {180, 350}));
  game.drag(centreOf(topping), at({600, 250}));
  game.drag(centreOf(topping), at({600, 400}), 0.3);  // snatched at in mid-flight
  EXPECT_TRUE(isNear(topping->position(), {180, 350}));
  EXPECT_FALSE(seenNode("cupcake_Trash"));
  game.drag(centreOf(topping), at({87, 118}));
  game.wait(0.4);
  EXPECT_EQ(game.timesPlayed("Put Sound.mp3"), 1);
  // Looked up by name, because the topping that the pointer referred to is gone from view.
  EXPECT_FALSE(seenNode(kTopping) || seenNode("cupcake_Trash"));
}

TEST_F(Bakery, TwoFingersTurnAndResizeAToppingWithinBounds) {
  reachThePanel();
  const Node* topping = addTopping();
  const Point middle = centreOf(topping);
  game.down(middle);
  game.down(middle + Point{0, -100}, 1);
  // The fingers were 100 apart and are now 120, which gives 1.2, and the line between them has
  // turned by a quarter.
  moveBoth(middle + Point{60, 0}, middle + Point{-60, 0});
  EXPECT_NEAR(topping->rotation(), 90, 0.01);
  EXPECT_NEAR(topping->scaleX(), 1.2, 0.001);
  moveBoth(middle + Point{0, -90}, middle + Point{0, 90});
  EXPECT_NEAR(topping->rotation(), 180, 0.01);
  // Going from 120 to 180 apart would give 1.8, but the size is held at 1.2.
  EXPECT_NEAR(topping->scaleX(), 1.2, 0.001);
  game.move(middle + Point{90, -90}, 1);  // the first finger rests
  EXPECT_NEAR(topping->rotation(), -90, 0.01);
  // Scaling goes on from the previous step: 180 to 90 apart halves 1.2 to 0.6, where reckoning
  // from the first distance would give 0.9.
  EXPECT_NEAR(topping->scaleX(), 0.6, 0.001);
  game.move(middle + Point{20, -20});
  game.up();
  game.move(middle + Point{50, 50}, 1);
  // Neither the two-finger gesture nor the finger moved after the lift may shift the topping from
  // its place.
  EXPECT_EQ(topping->position(), (Point{288, 314}));
  EXPECT_EQ(game.hostMethods().back(), "multitouchoff");
}

TEST_F(Bakery, ASecondFingerOnThePanelOrLeavingEndsTheHold) {
  reachThePanel();
  const Node* topping = addTopping();
  game.down(centreOf(topping));
  // Away from the cake, so that the return to (288, 314) can be seen once the second finger ends
  // the hold.
  game.slide(at({600, 500}), 0.2);
  game.down(centreOf(seenNode(kThumbnail)), 1);
  game.liftFingers();
  game.wait(0.6);
  EXPECT_TRUE(isNear(topping->position(), {288, 314}));
  EXPECT_TRUE(seenNode("levelback"));

  game.down(centreOf(topping));
  EXPECT_EQ(game.hostMethods().back(), "multitouchon");
  game.back();
  EXPECT_EQ(game.hostMethods().back(), "multitouchoff");
}

TEST_F(Bakery, AToppingChosenAfterTheFinishTravelsWithTheCakeUnderTheHand) {
  reachThePanel();
  for (const int tool : {1, 2, 3}) choose(tool);
  // With the hang of 100 the first topping ends at (290, 314), beside the spot where the next one
  // appears.
  game.drag(at({288, 314}), at({290, 214}));
  tap(kFinish);
  tap("cupcakeview_thumb3_2", 1.2);
  EXPECT_EQ(seenNodes(kTopping).size(), 2u);
  const Nodes drawn = seenNodes("");
  // A later place in the list means drawn on top, so the hand must come after the toppings.
  EXPECT_GT(std::ranges::find(drawn, seenNode("Common_Indication_Hand")), std::ranges::find(drawn, seenNode(kTopping)));
  // The drag starts on the toppings, yet it has to carry the cake. The board may then come no
  // sooner than 2.9 seconds and no later than 3.3.
  game.drag(at({288, 314}), at({590, 410}));
  EXPECT_FALSE(game.waitUntil(isBoardUp, 2.9));
  EXPECT_TRUE(game.waitUntil(isBoardUp, 0.4));
}

// The head turns about a joint at the chin: an icing whose paint reaches above it hides the customer's mouth.
TEST_F(Bakery, EveryIcingStaysBelowTheChinOfEachCustomer) {
  const std::array figures{"Boy_1.json", "fat_boy.json", "Girl_1.json", "Girl_3.json"};
  std::set<std::string_view> met;
  // Which customer comes is left to chance, so the scene is reopened until all four have been met,
  // at most 40 times.
  for (int visit = 0; visit < 40 && met.size() < figures.size(); ++visit) {
    game.open("CupCakeVIew");
    reachThePanel();
    const auto* customer = [&]() -> const Skeleton* {
      for (const char* figure : figures)
        if (const Node* node = seenNode(figure); node && met.insert(figure).second)
          return static_cast<const Skeleton*>(node);
      return nullptr;
    }();
    if (!customer) continue;
    const float chin = customer->toScreen()(customer->bone("head")->position).y;
    const Rect cake = anyNode("cupcakeview_Cream_")->screenBox();
    for (int icing = 1; icing <= 10; ++icing) {
      const Pixels picture = bakedPixels(numbered("cupcakeview_Cream_", icing));
      // Empty rows above the paint are scaled from the picture to the screen: 20 of 200 rows in a
      // box 100 high put the paint 10 below the top.
      const float paintedTop = cake.top() - picture.bitmap.usedArea().y * cake.height / picture.bitmap.height;
      EXPECT_LT(paintedTop, chin) << customer->file() << " behind icing " << icing;
    }
  }
  // Without this, a figure that never turned up would pass unchecked.
  EXPECT_EQ(met.size(), figures.size());
}

}  // namespace
