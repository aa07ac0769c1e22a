/*
 * Plays the shop floor and the day change through taps, drags, the back key and waits on the
 * game's own clock, and compares what is then seen, heard and stored. The fixture fills the
 * settings before it opens the scene, and its helpers build on one another in the order of a day:
 * punch in, clean, play the tasks, open the shop. Customers are found through the wish bubbles
 * above them, and a table of wishes gives the place, timing, card and game to expect. All of this
 * reads the one running scene, so nodes looked up belong to the floor that is up at that moment.
 * Expected times count from the end of the last touch, so an added wait shifts the checks after
 * it.
 */
#include "Classes/floor/LevelScreen.h"
#include "Classes/shell/FirstRun.h"
#include "tests/support/Game.h"
#include "tests/support/Ink.h"

namespace {

// Places to tap, as fixed points rather than looked-up nodes, so that a test can also touch a spot
// before its button is there. The Open and the Close sign both have their OK at this first point;
// the next three belong to a customer's pop-up.
constexpr Point kOk{512, 202};
constexpr Point kPlay{468, 239};
constexpr Point kSendOut{759, 240};
constexpr Point kClose{756, 556};
constexpr Point kCakeTable{866, 107};

using Names = std::vector<std::string>;

// In the order of kTaskPlaces.
const Names kTaskGames{"Phase_setview1", "Vegetabel_view",         "BoardView", "Phase_candyView1", "Phase_trollyView",
                       "ToyView1",       "ColdDrink_CleaningView", "Fire_View", "Godavan_View"};

// What a customer of one type should do. The bubble and card numbers pick the picture files, and
// the seconds run from the shop's opening to the bubble's appearance for the day's first customer;
// later customers come on top of that at 3 seconds apiece.
struct Wish {
  Point standPoint;
  int bubble, card;
  double secondsIn;
  std::string game;
};
// By area type.
const std::array<Wish, 8> kWishes{{{{372, 325}, 7, 4, 3, "Reception_View"},
                                   {{129, 272}, 1, 5, 4, "Phase_setview2"},
                                   {{292, 107}, 5, 7, 6, "Vegetabel_view2"},
                                   {{130, 23}, 8, 8, 6.5, "WeightView1"},
                                   {{596, 33}, 2, 1, 7, "Phase_candyview2"},
                                   {{717, 175}, 4, 6, 6, "phase_toyview2"},
                                   {{880, 25}, 6, 3, 8, "CupCakeVIew"},
                                   {{730, 357}, 3, 2, 3.5, "phase_coldDrinkview2"}}};

// Works back from the bubble's picture to its wish, which is possible because the eight bubble
// numbers all differ. The node must be one of those bubbles, as the search result is dereferenced
// without a check for the end.
const Wish& wishIn(const Node* bubble) {
  return *std::ranges::find_if(
      kWishes, [&](const Wish& wish) { return bubble->file() == numbered("level_thinkingpopup", wish.bubble); });
}

// A floor that has just been built, with the stored lists in their plain order or as the seed's first run shuffles
// them.
class Floor : public Game {
 public:
  enum class Lists { Plain, FirstRun };
  // The day is a settings value rather than an int, so that a test can store a float or a number
  // outside the month. Everything has to be stored before the scene is opened at the end.
  explicit Floor(Settings::Value day = 1, std::uint32_t seed = 1, Lists lists = Lists::Plain)
      : Game(Launch{.seed = seed}) {
    // The test on the lists is part of the loop condition, so for first-run lists the loop body
    // does not run at all.
    for (int i = 0; lists == Lists::Plain && i < std::ssize(kTaskPlaces); ++i) {
      settings().store(numbered("IndiViewList_X_", i, ""), kTaskPlaces[i].x);
      settings().store(numbered("IndiViewList_Y_", i, ""), kTaskPlaces[i].y);
      settings().store(numbered("IndiViewListNumber_", i, ""), i);
      // This list counts from 1 where the one above counts from 0: place 0 gets 1, and the last of
      // nine places gets 9.
      settings().store(numbered("MainViewListNumber_", i, ""), i + 1);
    }
    if (lists == Lists::FirstRun) storeFirstRunShuffles();
    settings().store("AppFirstTime", true);
    settings().store("Day_Count", day);
    open("LevelScreen");
    // A fatal assertion returns from its function, which a constructor does not allow, so a floor
    // that fails to appear is recorded here and the test runs on.
    EXPECT_TRUE(waitUntil([] { return anyNode("level_Background"); }, 2.1));
  }

  // The first wait lets the card's pop-up grow to full size. The swipe then covers 90 units
  // downwards, past the 70 that a test below shows to be too short, and the second wait outlasts
  // the machine's sound.
  void punch() {
    wait(1.1);
    drag({505, 650}, {505, 560});
    wait(4.3);
  }
  void doChores() {
    punch();
    // The list of dirt is taken once, before the first stroke, so whether a piece is still there
    // is asked again when its turn comes.
    for (const Node* dirt : allNodes("level_trash")) {
      if (isSeen(dirt)) drag(centreOf(anyNode("level_dustcleaner")), dirt->position(), 0.05);
      wait(0.3);
    }
  }
  // Waits for a mini-game, leaves it by the back key, and gives its name.
  std::string visitGame() {
    // A depth of 2 means that a game lies on top of the floor. An empty name after 3 seconds is a
    // result in its own right: tests use it to show that a tap opened nothing.
    if (!waitUntil([] { return director().depth() == 2; }, 3)) return "";
    const std::string name = sceneName();
    // The back key is pressed until the floor is on top again, since one press need not be enough,
    // and given up after 10 seconds of game time.
    for (const double end = now() + 10; director().depth() == 2 && now() < end;) back();
    return name;
  }
  Names doTasks() {
    Names games;
    // The markers are collected before the first game starts, and the names come back in that same
    // order, which callers compare with the order of the day's tasks.
    for (const Node* marker : seenNodes("level_levelopenindicationback")) {
      wait(0.1);
      tap(marker->position());
      games.push_back(visitGame());
    }
    wait(kFrameSeconds);
    return games;
  }
  // Ends with the tap on OK, not with customers on the floor. The 5.3 seconds after the last task
  // let the Open sign rise fully; the shop then opens a second after the tap.
  void openShop() {
    doChores();
    doTasks();
    wait(5.3);
    tap(kOk);
  }
  // The wait lets the pop-up reach full size, so that its buttons can be tapped straight
  // afterwards.
  void openPopupOf(const Node* customer) {
    tap(centreOf(customer));
    wait(0.3);
  }
  // Compares whole texts, so a longer text that merely contains the word does not count.
  bool shows(const std::string& text) const { return std::ranges::count(seenTexts(), text) > 0; }
};

// A customer counts as waiting while the bubble is seen, so those walking in or out are left out.
Nodes waitingCustomers() {
  Nodes customers;
  for (const Node* bubble : seenNodes("level_thinkingpopup")) customers.push_back(bubble->parent());
  return customers;
}

// The cast is unchecked: the node handed in must be a skeleton figure, such as a customer.
std::string_view clipOf(const Node* figure) { return static_cast<const Skeleton*>(figure)->clip(); }

TEST(Floor, OnlyAFullSwipeDownTheCardOpensTheDay) {
  Floor floor;
  floor.wait(1.1);
  // None of the three touches may do anything: a tap where the back button is, a swipe of 70
  // units, and a long swipe that starts beside the card.
  floor.tap({54, 712});
  floor.drag({505, 650}, {505, 580});
  floor.drag({300, 650}, {505, 500});
  floor.wait(5);
  EXPECT_EQ(floor.timesPlayed("Other button.mp3"), 0);
  EXPECT_EQ(floor.timesPlayed("Aww What a beautiful Day.mp3"), 1);
  EXPECT_THAT(seenTexts(), ElementsAre("1"));

  // A swipe of 85 units is enough, which together with the 70 above brackets the length needed.
  floor.drag({505, 650}, {505, 565}, 0.02);
  floor.wait(2);
  EXPECT_THAT(floor.looping(), ElementsAre("machine.mp3"));
  // The punched time is matched by shape alone, two digits and then a colon with two more, because
  // its value is not set by the test.
  EXPECT_THAT(seenTexts(), ElementsAre("1", testing::MatchesRegex("[0-2][0-9]"), testing::MatchesRegex(":[0-5][0-9]")));
  floor.wait(2.5);
  EXPECT_FALSE(seenNode("level_checkin"));
  EXPECT_THAT(floor.looping(), IsEmpty());
  EXPECT_EQ(floor.hostMethods().back(), "showMore");

  floor.tap({273, 196});
  EXPECT_EQ(floor.timesPlayed("Other button.mp3"), 0) << "the areas are locked until the floor is clean";
}

TEST(Floor, DoingWhatTheHintsShowDoesTheChoresWhicheverDirtIsLeftLast) {
  std::set<std::string> tools;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Floor floor(1, seed);
    tools.emplace(anyNode("level_dustcleaner")->file());
    const int dirt = static_cast<int>(allNodes("level_trash").size());
    // Runs once more than there is dirt, because the first hint is the one for the card: three
    // pieces of dirt take four drags.
    for (int strokes = 0; strokes <= dirt; ++strokes) floor.followDragHint(7);
    EXPECT_EQ(floor.timesPlayed("Mop sweep.mp3"), dirt);
    EXPECT_EQ(seenNodes("level_levelopenindicationback").size(), 2u);
  }
  // Eight seeds must between them bring both cleaning tools, or one of them would go untested.
  EXPECT_EQ(tools.size(), 2u);
}

TEST(Floor, TheToolsHeadCleansAndTheHintThenPointsAtWhatIsLeft) {
  std::optional<Floor> floor;
  // Builds floors with rising seeds until one has a puddle. The empty optional is tested first, so
  // a floor exists before its nodes are searched, and emplace destroys the old game before it
  // starts the next.
  for (std::uint32_t seed = 1; !floor || !anyNode("level_trashWater"); ++seed) floor.emplace(1, seed);
  floor->punch();
  const Node* mop = anyNode("level_dustcleaner");
  floor->down(centreOf(mop));
  // The mop is held by its centre, yet the dirt goes when that point comes to x 724 and not at
  // 723: contact is judged by the tool's head, not by the finger.
  floor->move({723, 199});
  EXPECT_FALSE(seenNode("levelback"));
  floor->move({724, 199});
  floor->up();
  EXPECT_EQ(floor->timesPlayed("Mop sweep.mp3"), 1);
  EXPECT_EQ(mop->position(), (Point{893, 362}));
  EXPECT_TRUE(seenNode("levelback"));
  EXPECT_LT(distance(floor->watchDragHint().value().to, {429, 195}), 15);
}

// One day as a child meets it. Each leg starts when the child's part of it is over, or with the leg before it if it
// has nothing to do, and ends when what it waits for is first seen.
TEST(Floor, EachLegOfTheDayTakesItsTime) {
  Floor floor;
  floor.doChores();
  const auto tapMarker = [&] { floor.tap(seenNode("level_levelopenindicationback")->position()); };
  const auto serve = [&] {
    EXPECT_TRUE(floor.waitUntil([] { return !waitingCustomers().empty(); }, 15));
    floor.openPopupOf(waitingCustomers().front());
    floor.tap(kPlay);
  };
  // Leaves the game that is up, starts the next one and plays it through.
  const auto thenPlay = [&](std::function<void()> startNext) {
    // The returned function runs long after this call is over, so it takes its own copy of the
    // parameter and refers only to the floor, which outlives the legs.
    return [&, startNext] {
      EXPECT_NE(floor.visitGame(), "");
      floor.wait(0.3);
      startNext();
      EXPECT_NE(floor.visitGame(), "");
    };
  };
  const auto tapOkOnceRisen = [&] {
    const Node* sign = anyNode("level_openClose_Ok")->parent();
    // Full scale is the end of the rise. The Close sign ignores its OK until then, so an earlier
    // tap would make the leg fail.
    EXPECT_TRUE(floor.waitUntil([=] { return sign->scaleX() == 1; }, 1));
    floor.tap(kOk);
  };
  // The bubbles are children of their customers even while hidden, so all of them are looked
  // through, not just those seen.
  const auto hasSetOff = [] {
    return std::ranges::any_of(allNodes("level_thinkingpopup"),
                               [](const Node* bubble) { return bubble->parent()->position() != Shopper::kOutside; });
  };
  const auto showing = [&](std::string name) { return [&floor, name] { return floor.sceneName() == name; }; };
  const auto signShows = [&](std::string text) { return [&floor, text] { return floor.shows(text); }; };
  const auto isPushed = [] { return director().depth() == 2; };
  struct Leg {
    std::string what;
    std::function<void()> act;  // null: the leg starts with the one before
    std::function<bool()> arrives;
    double seconds;
  };
  // Times add up within a group that shares one start. The overlay comes 0.5 seconds after the tap
  // and the game 2.5 seconds after that same tap, so 2 seconds after the overlay. The last leg's
  // 5.2 seconds likewise run from the Close sign's OK.
  const std::vector<Leg> legs{
      {"tap on a task, to its loading overlay", tapMarker, [] { return seenNode("LoadingTrolley"); }, 0.5},
      {"tap on a task, to its game", nullptr, isPushed, 2.5},
      {"second return, to the Open sign", thenPlay(tapMarker), signShows("Open"), 5},
      {"Open sign's OK, to the first customer setting off", tapOkOnceRisen, hasSetOff, 1},
      {"Play, to the customer's game", serve, isPushed, 2},
      {"last customer's return, to the Close sign", thenPlay(serve), signShows("Close"), 8.1},
      {"Close sign's OK, to the day change", tapOkOnceRisen, showing("SunMoonView"), 0},
      {"day change, to the next floor", nullptr, showing("LevelScreen"), 5.2},
  };
  double start = 0;
  for (const Leg& leg : legs) {
    SCOPED_TRACE(leg.what);
    if (leg.act) {
      leg.act();
      start = floor.now();
    }
    // What a leg waits for must not be there at its start, or the timing would prove nothing. The
    // leg of 0 seconds is exempt, since its tap brings the scene at once.
    EXPECT_FALSE(leg.seconds > 0 && leg.arrives());
    // Two spare seconds let a late arrival show up as a wrong time below. One that never comes
    // ends the test, because the legs after it build on it.
    ASSERT_TRUE(floor.waitUntil(leg.arrives, leg.seconds + 2));
    EXPECT_NEAR(floor.now() - start, leg.seconds, 0.05);
  }
}

TEST(Floor, EachMarkerOpensItsGameAndTheSecondReturnRaisesOpen) {
  for (int day = 1; day <= 5; ++day) {
    SCOPED_TRACE(day);
    Floor floor(day);
    floor.doChores();
    // A day takes two neighbours from the nine tasks and wraps round at the end: day 1 has numbers
    // 0 and 1, day 4 has 6 and 7, day 5 has 8 and then 9 % 9 = 0. Five days therefore reach all
    // nine.
    EXPECT_THAT(floor.doTasks(), ElementsAre(kTaskGames[2 * day - 2], kTaskGames[(2 * day - 1) % 9]));
    EXPECT_FALSE(seenNode("level_levelopenindicationback"));
    floor.wait(4.8);
    EXPECT_FALSE(floor.shows("Open"));
    floor.wait(0.5);
    EXPECT_TRUE(floor.shows("Open"));
  }
}

TEST(Floor, IdleAreasHopAndTheFridgeAndTheShutterStaySilent) {
  Floor floor;
  floor.doChores();
  // Drops the sounds of the chores, so that the counts below cover just the taps that follow.
  floor.sounds.clear();
  floor.tap({772, 416});
  floor.tap({969, 357});
  EXPECT_EQ(floor.timesPlayed("Other button.mp3"), 0);
  floor.tap({488, 284});
  floor.tap({488, 284});
  floor.tap(kCakeTable);
  EXPECT_TRUE(isBusy(anyNode("level_boardview_box")) && isBusy(anyNode("level_Cake_3")));
  // Two taps in quick succession on the same area give its line once, not twice.
  EXPECT_EQ(floor.timesPlayed("select some promotional merchandise.mp3"), 1);
  EXPECT_EQ(floor.visitGame(), "");
}

TEST(Floor, AnOpenShopOffersEachTaskOnceTheCakesAlwaysAndTheTrolleysNever) {
  Floor floor;
  floor.openShop();
  floor.wait(12);
  Names games;
  // Repeated places show the difference: the toys answer the first tap and not the second, the
  // cakes answer both. The lone point in the middle is the trolleys.
  for (const Point place : {Point{715, 268}, {715, 268}, {669, 459}, kCakeTable, kCakeTable}) {
    floor.tap(place);
    games.push_back(floor.visitGame());
    floor.wait(0.1);
  }
  EXPECT_THAT(games, ElementsAre("ToyView1", "", "", "CupCakeVIew", "CupCakeVIew"));
}

TEST(Floor, EachCustomerWalksToHisWishIsServedThereAndLeaves) {
  const std::vector<std::vector<int>> wishesByDay{{0, 1}, {2, 3}, {4, 5, 6}, {7, 0, 1}};
  for (int day = 1; const auto& wishes : wishesByDay) {
    Floor floor(day++);
    floor.openShop();
    // The shop opens a second after the tap on OK, and the arrival times are counted from there.
    const double opening = floor.now() + 1;
    Nodes customers;
    for (const int type : wishes) {
      const Wish& wish = kWishes[type];
      const Node* bubble = nullptr;
      // The single equals sign is meant: the lambda keeps the bubble it finds and reports whether
      // there was one.
      ASSERT_TRUE(floor.waitUntil([&] { return bubble = seenNode(numbered("level_thinkingpopup", wish.bubble)); }, 15));
      // Customers set off 3 seconds apart, so the number already in adds to the walk. On day 1 the
      // second is due at 3 * 1 + 4 = 7 seconds, on day 3 the third at 3 * 2 + 8 = 14.
      EXPECT_NEAR(floor.now() - opening, 3 * customers.size() + wish.secondsIn, 0.06) << wish.game;
      EXPECT_EQ(bubble->parent()->position(), wish.standPoint);
      customers.push_back(bubble->parent());
    }
    for (int i = 0; const int type : wishes) {
      const Node* customer = customers[i++];
      floor.openPopupOf(customer);
      EXPECT_TRUE(seenNode(numbered("level_phasepopup", kWishes[type].card)));
      floor.tap(kPlay);
      EXPECT_EQ(floor.visitGame(), kWishes[type].game);
      floor.wait(0.3);
      EXPECT_TRUE(clipOf(customer).starts_with("Sad_Walk"));
    }
    // With the 0.3 seconds above this makes 7.9 since the last return, just short of the 8.1 at
    // which the Close sign is due; the next wait goes well past it.
    floor.wait(7.6);
    EXPECT_FALSE(floor.shows("Close"));
    floor.wait(2.5);
    EXPECT_TRUE(floor.shows("Close"));
    for (const Node* customer : customers) {
      EXPECT_EQ(customer->position(), Shopper::kOutside);
      EXPECT_EQ(customer->z(), Shopper::kOutsideZ);
    }
    EXPECT_GT(floor.timesPlayed("Door Open.mp3"), std::ssize(customers));
  }
}

TEST(Floor, TheDoorsOpenBeforeTheBarrierOnTheWayInAndAfterItOnTheWayOut) {
  Floor floor;
  floor.openShop();
  const Node* door = anyNode("level_Door1");
  const Node* barrier = allNodes("level_Line2").front();
  const auto whenFolded = [&](const Node* node) {
    // The door folds to half its width and the barrier to a tenth. The exact comparison catches
    // the end of the folding, and the time of that moment is returned.
    EXPECT_TRUE(floor.waitUntil([=] { return node->scaleX() == (node == door ? 0.5f : 0.1f); }, 5));
    return floor.now();
  };
  const double opening = floor.now() + 1;
  EXPECT_NEAR(whenFolded(door) - opening, 0.7, 0.06);
  EXPECT_NEAR(whenFolded(barrier) - opening, 1.2, 0.06);

  // The barrier folded 1.2 seconds after opening, so it is now 8.2, and the second customer has
  // been waiting since 7.
  floor.wait(7);
  const Nodes customers = waitingCustomers();
  floor.openPopupOf(*std::ranges::find(customers, kWishes[0].standPoint, &Node::position));
  floor.tap(kSendOut);
  // The customer needs 1.21 seconds from the tap to reach the barrier, from where the two delays
  // of the way in apply in reverse order.
  const double atTheBarrier = floor.now() + 1.21;
  EXPECT_NEAR(whenFolded(barrier) - atTheBarrier, 0.7, 0.06);
  EXPECT_NEAR(whenFolded(door) - atTheBarrier, 1.2, 0.06);
  floor.wait(1.5);
  EXPECT_EQ(door->scaleX(), 1);
  EXPECT_EQ(barrier->scaleX(), 1);
  // One closing for each passage so far: two customers in and one out.
  EXPECT_EQ(floor.timesPlayed("Door Close.mp3"), 3);
}

TEST(Floor, ThePopupsButtonsAreDeafBetweenPlayAndTheGame) {
  Floor floor;
  floor.openShop();
  floor.wait(12);
  const Nodes customers = waitingCustomers();
  floor.openPopupOf(customers.at(0));
  // Play comes first, so the three taps after it fall into the time before the game is pushed. Had
  // one of them counted, the game or the list of those still waiting would differ.
  for (const Point place : {kPlay, kSendOut, kClose, centreOf(customers.at(1))}) floor.tap(place);
  EXPECT_EQ(floor.visitGame(), "Reception_View");
  floor.wait(9);
  EXPECT_THAT(waitingCustomers(), ElementsAre(customers[1]));
  EXPECT_FALSE(floor.shows("Close"));
}

// The shop open on some days, with all of the day's customers waiting, over the first-run lists of several seeds, whose
// customers wait in front of different stations.
void forOpenShops(const std::function<void(Floor&)>& test) {
  // With the longest walk in the table, the fourth customer is in 1 + 3 * 3 + 8 = 18 seconds after
  // OK, which leaves a second to spare.
  constexpr double kTillTheLastOfFourWaits = 19;
  constexpr std::array<std::pair<int, std::size_t>, 4> kCustomersByDay{{{1, 2}, {2, 2}, {5, 4}, {6, 4}}};
  for (const std::uint32_t seed : {3, 4, 7}) {
    for (const auto& [day, customers] : kCustomersByDay) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", day " << day);
      Floor floor(day, seed, Floor::Lists::FirstRun);
      floor.openShop();
      floor.wait(kTillTheLastOfFourWaits);
      // Returns from this helper alone and skips the floors that remain, as the callback relies on
      // the customers being there.
      ASSERT_EQ(waitingCustomers().size(), customers);
      test(floor);
    }
  }
}

// A child taps the wish in the bubble: the bubble asks its customer, as the figure does, and no station behind it.
TEST(Floor, ATapAtTheMiddleOfAWishBubbleAsksItsCustomerAndNoStationBehindIt) {
  forOpenShops([](Floor& floor) {
    for (const Node* bubble : seenNodes("level_thinkingpopup")) {
      const Wish& wish = wishIn(bubble);
      SCOPED_TRACE(wish.game);
      floor.tap(centreOf(bubble));
      // Has to hold right after the tap: a station that had taken it would be noted here before
      // its game appears.
      EXPECT_EQ(whichphase, kNoPhase);
      floor.wait(0.3);
      EXPECT_TRUE(seenNode(numbered("level_phasepopup", wish.card)));
      const Node* play = seenNode("level_phaseplay");
      EXPECT_TRUE(play && play->parent()->scaleX() == 1);
      // With the 0.3 seconds above this is 2.8, longer than the 2.5 a tapped station needs to push
      // its game, so one set off by mistake would be up by now.
      floor.wait(2.5);
      EXPECT_EQ(director().depth(), 1) << "the tap pushed a game by itself";
      floor.tap(kPlay);
      EXPECT_EQ(floor.visitGame(), wish.game);
      floor.wait(0.3);
      EXPECT_TRUE(clipOf(bubble->parent()).starts_with("Sad_Walk"));
    }
  });
}

// A customer who stands in front of another's bubble is the one asked.
TEST(Floor, AFigureAnswersBeforeTheBubbleBehindIt) {
  int overlaps = 0;
  forOpenShops([&](Floor& floor) {
    const Nodes bubbles = seenNodes("level_thinkingpopup");
    for (const Node* bubble : bubbles) {
      for (const Node* inFront : bubbles) {
        const Rect figure = inFront->parent()->screenBox(), behind = bubble->screenBox();
        // A customer's own bubble is no rival to the figure, and pairs that do not overlap have no
        // shared spot to tap.
        if (inFront == bubble || !figure.intersects(behind)) continue;
        ++overlaps;
        // The middle of the shared area: the larger of the lower edges and the smaller of the
        // upper ones, halved. Spans of 100 to 200 and 150 to 300 give (150 + 200) / 2 = 175.
        floor.tap({(std::max(figure.x, behind.x) + std::min(figure.right(), behind.right())) / 2,
                   (std::max(figure.y, behind.y) + std::min(figure.top(), behind.top())) / 2});
        floor.wait(0.3);
        EXPECT_TRUE(seenNode(numbered("level_phasepopup", wishIn(inFront).card)));
        // The pop-up must be gone before the next pair is tried, or its card would still be on
        // show.
        floor.tap(kClose);
        floor.wait(0.3);
      }
    }
  });
  // Without this the test would pass even if no figure ever stood before a bubble.
  EXPECT_GT(overlaps, 0);
}

// The bubble answers where it draws: its cloud and trail. Where its picture is clear, what shows through answers.
TEST(Floor, AWishBubbleAnswersWhereItIsDrawnAndNotWhereItsPictureIsClear) {
  forOpenShops([](Floor& floor) {
    const Nodes bubbles = seenNodes("level_thinkingpopup");
    for (const Node* bubble : bubbles) {
      const Rect drawn = bubble->toScreen()(Shopper::kDrawnBubble);
      // The edges come from the points that are really drawn, so a new bubble picture that no
      // longer fits the stored rectangle is noticed here.
      const Rect ink = engine::boundsOf(Ink(*bubble).drawnPoints());
      for (const auto& [inkEdge, edge] :
           {std::pair{ink.x, drawn.x}, {ink.y, drawn.y}, {ink.right(), drawn.right()}, {ink.top(), drawn.top()}}) {
        EXPECT_NEAR(inkEdge, edge, 3) << "the part that answers is the part drawn";
      }
    }
    for (const Node* bubble : bubbles) {
      // A point close to the corner of the picture, inside its box but outside the cloud and
      // trail.
      const Point clear = bubble->toScreen()(Point{bubble->size().width - 10, 10});
      const auto answersThere = [&](const Node* other) {
        return other->parent()->screenBox().contains(clear) || other->toScreen()(Shopper::kDrawnBubble).contains(clear);
      };
      // A figure or drawn bubble may rightly answer at this point, this customer's own included,
      // and then the tap would say nothing about the clear part.
      if (std::ranges::any_of(bubbles, answersThere)) continue;
      floor.tap(clear);
      floor.wait(0.3);
      EXPECT_FALSE(seenNode("level_phaseplay")) << "a tap beside the cloud asked a customer";
      // Leaves the callback, so just this floor ends early and the next one is still tried.
      if (whichphase != kNoPhase) return;  // a station behind it answered, as it should
    }
  });
}

// The bubble of the customer who set off first today.
const Node* firstBubbleOnTheWay() {
  // Takes the first in scene order whose customer has left the starting place, and gives null
  // while nobody has. Callers must let the first customer set off before they use the result.
  for (const Node* bubble : allNodes("level_thinkingpopup")) {
    if (bubble->parent()->position() != Shopper::kOutside) return bubble;
  }
  return nullptr;
}

// The routes never show a bubble but while its customer waits: here the test puts it in the other states.
TEST(Floor, OnlyTheShownBubbleOfAWaitingCustomerAnswers) {
  constexpr float kGrown = 3;  // as a waiting customer's
  struct Case {
    std::string what;
    std::function<void(Floor&)> reach;
    float bubbleScale;
  };
  const std::vector<Case> cases{
      {"walking in", [](Floor& floor) { floor.wait(2); }, kGrown},
      {"walking out",
       [](Floor& floor) {
         floor.wait(12);
         floor.openPopupOf(firstBubbleOnTheWay()->parent());
         floor.tap(kSendOut);
         floor.wait(0.5);
       },
       kGrown},
      {"waiting, with the bubble at scale 0", [](Floor& floor) { floor.wait(12); }, 0},
  };
  for (const auto& [what, reach, bubbleScale] : cases) {
    SCOPED_TRACE(what);
    Floor floor;
    floor.openShop();
    reach(floor);
    const Node* bubble = firstBubbleOnTheWay();
    // Lookups give nodes that cannot be changed, so the same node is searched for by address in
    // the scene's own list, which allows the scale to be set.
    const auto scene = director().runningScene()->flattened();
    (*std::ranges::find(scene, bubble))->setScale(bubbleScale);
    floor.tap(centreOf(bubble));
    floor.wait(0.3);
    EXPECT_FALSE(seenNode(numbered("level_phasepopup", wishIn(bubble).card)));
  }
}

// A pop-up's backdrop while the pop-up grows: clear at the rim of its box, and darker by degrees towards the middle.
void expectSoftEdges(const Node* backdrop) {
  // Returns before a missing backdrop is dereferenced.
  ASSERT_TRUE(backdrop);
  const Ink ink(*backdrop);
  const Rect box = backdrop->screenBox();
  std::vector<int> inwards;
  // Samples at middle height, from half a unit inside the right rim and then a unit at a time
  // towards the centre.
  for (float x = box.right() - 0.5f; x > box.centre().x; --x) inwards.push_back(ink.opacityAt({x, box.centre().y}));
  EXPECT_EQ(inwards.front(), 0);
  EXPECT_TRUE(std::ranges::is_sorted(inwards));
  EXPECT_GE(std::set(inwards.begin(), inwards.end()).size(), 8) << "shades between clear and full";
}

TEST(Floor, ItsPopupsGrowOutOfASoftShadeThatDimsTheWholeWindowOnceUp) {
  Floor floor;
  // Both times count from the call, so it has to follow directly on whatever starts the growth.
  // For the first pop-up that is 0.75 seconds, then another 0.35 to reach 1.1.
  const auto expectGrowth = [&](std::string_view backdrop, double toHalfSize, double toFullSize) {
    SCOPED_TRACE(backdrop);
    floor.wait(toHalfSize);
    expectSoftEdges(seenNode(backdrop));
    floor.wait(toFullSize - toHalfSize);
    EXPECT_TRUE(Ink(*seenNode(backdrop)).coversEvenly({0, 0, kWindow.width, kWindow.height}));
  };
  expectGrowth("Complete_PopupBg.png", 0.75, 1.1);
  floor.doChores();
  floor.doTasks();
  expectGrowth("Complete_PopupBg.png", 5.1, 5.3);
  floor.tap(kOk);
  floor.wait(12);
  // Taps without the helper, whose wait of 0.3 seconds would use up the whole growth.
  floor.tap(centreOf(waitingCustomers().at(0)));
  expectGrowth("level_phaseDarkBg.png", 0.1, 0.3);
}

TEST(Floor, NoCustomerAnswersWhileOneIsAboutToLeave) {
  Floor floor(4);
  floor.openShop();
  floor.wait(12);
  const Nodes customers = waitingCustomers();
  // Works on the third customer, who on day 4 has been waiting since 1 + 3 * 2 + 4 = 11 seconds
  // after OK.
  const auto pester = [&] {
    for (int tap = 0; tap < 3; ++tap) floor.tap(centreOf(customers.at(2)));
    floor.wait(0.5);
    EXPECT_FALSE(seenNode("level_phaseplay"));
  };
  floor.openPopupOf(customers.at(0));
  floor.tap(kSendOut);
  pester();
  floor.openPopupOf(customers.at(1));
  floor.tap(kPlay);
  floor.visitGame();
  pester();
  floor.wait(9);
  EXPECT_THAT(waitingCustomers(), ElementsAre(customers[2]));
  EXPECT_FALSE(floor.shows("Close"));
}

TEST(Floor, OkBeforeTheSignHasRisenOpensTheShopAndKeepsTheSignDown) {
  Floor floor;
  floor.doChores();
  floor.doTasks();
  // The sign is due some 5 seconds after the last task, so this tap falls well before it. The wait
  // of 12 seconds covers that moment as well as both arrivals.
  floor.tap(kOk);
  floor.wait(12);
  EXPECT_FALSE(floor.shows("Open"));
  EXPECT_EQ(waitingCustomers().size(), 2u);
}

// A tap over the candy counter, where the sign's OK will be, while the customer is still walking out.
TEST(Floor, TheCloseSignsOkEndsTheDayOnlyOnceTheSignHasRisen) {
  Floor floor;
  floor.openShop();
  ASSERT_TRUE(floor.waitUntil([] { return waitingCustomers().size() == 2; }, 15));
  for (const Node* customer : waitingCustomers()) {
    floor.openPopupOf(customer);
    floor.tap(kPlay);
    ASSERT_NE(floor.visitGame(), "");
    floor.wait(0.3);
  }
  floor.wait(2);
  const int tapsHeard = floor.timesPlayed("Other button.mp3");
  floor.tap({540, 190});
  ASSERT_EQ(floor.sceneName(), "LevelScreen");
  EXPECT_EQ(floor.timesPlayed("Other button.mp3"), tapsHeard) << "an OK that does nothing says nothing";
  const Node* ok = anyNode("level_openClose_Ok");
  // The button is seen as soon as the sign starts to grow, which is earlier than it works. The tap
  // below falls into that gap, and the one after it waits for full scale.
  ASSERT_TRUE(floor.waitUntil([&] { return isSeen(ok); }, 7));
  floor.tap(centreOf(ok));
  ASSERT_EQ(floor.sceneName(), "LevelScreen") << "the sign is still rising";
  ASSERT_TRUE(floor.waitUntil([&] { return ok->parent()->scaleX() == 1; }, 1));
  EXPECT_TRUE(floor.shows("Close"));
  floor.tap(centreOf(ok));
  EXPECT_EQ(floor.sceneName(), "SunMoonView");
}

TEST(Floor, TheBackButtonAndTheBackKeyLeadHomeAndTheKeyCancelsAPendingTask) {
  for (const bool byKey : {false, true}) {
    Floor floor;
    floor.doChores();
    floor.tap(byKey ? kTaskPlaces[0] : Point{54, 712});
    // The key comes before the tapped task has pushed its game. The 4 seconds that follow are
    // longer than the 2.5 it needs, so a task still pending would show as another scene or a depth
    // of 2.
    if (byKey) floor.back();
    floor.wait(4);
    EXPECT_EQ(floor.sceneName(), "Mainscreen");
    EXPECT_EQ(director().depth(), 1);
  }
}

TEST(Floor, ThePlayerGetsThroughTheFirstSixDaysAndARelaunchResumes) {
  // Outlives the loop, while a new game is made for each day. The folder is thus all that carries
  // the day from one launch to the next.
  const TemporaryFolder data;
  for (int day = 1; day <= 6; ++day) {
    Game game(Launch{.seed = static_cast<std::uint32_t>(day), .data = data.path});
    game.open("LevelScreen");
    game.wait(2.2);
    EXPECT_THAT(seenTexts(), ElementsAre(std::to_string(day)));
    ASSERT_TRUE(solve(game)) << day;
  }
}

// A day outside the month, as a careless edit of the settings file may leave it, is day 1.
TEST(Floor, TheStoredDayIsShownAndStoredAndDay31IsFollowedByDay1) {
  struct Case {
    Settings::Value stored;
    int day, next;
  };
  // Day 31 is the last valid one and wraps to 1. Zero, a negative and the largest int all read as
  // day 1 and go on to 2, and a float of 5 reads as day 5.
  const std::array<Case, 5> cases{{{31, 31, 1}, {0, 1, 2}, {-5, 1, 2}, {INT32_MAX, 1, 2}, {5.0f, 5, 6}}};
  for (const auto& [stored, day, next] : cases) {
    SCOPED_TRACE(testing::PrintToString(stored));
    Floor floor(stored);
    EXPECT_THAT(seenTexts(), ElementsAre(std::to_string(day)));
    // The corrected day must be written back, not merely shown, because the day change counts on
    // from the stored value.
    EXPECT_EQ(settings().getInt("Day_Count"), day);
    ASSERT_TRUE(solve(floor));
    EXPECT_THAT(seenTexts(), ElementsAre(std::to_string(next)));
    EXPECT_EQ(settings().getInt("Day_Count"), next);
  }
}

TEST(Floor, FromDay5FourCustomersBringFourWishes) {
  Floor floor(5);
  floor.openShop();
  floor.wait(19);
  std::set<int> tags;
  for (const Node* customer : waitingCustomers()) tags.insert(customer->tag());
  EXPECT_EQ(tags.size(), 4u);
}

TEST(Floor, ADayCanBeFinishedAfterAToddlerHasHadTheOpenShop) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    Floor floor(6, seed);
    floor.openShop();
    // Waits of 3, 6, 9 and 12 seconds start the mashing at different stages of the customers'
    // arrival.
    floor.wait(3 * seed);
    mash(floor, 20);
    // The mashing may end inside a game, which has to be left before the day can be played on from
    // the floor.
    ASSERT_TRUE(director().depth() == 1 || leaveMiniGame(floor));
    EXPECT_TRUE(solve(floor));
  }
}

TEST(DayChange, CountsTheDayAtOnceAndBringsTheNextFloorWhateverIsTouched) {
  Game game("SunMoonView");
  // Checked without any wait: the new day is stored when the scene opens, not when it ends.
  EXPECT_EQ(settings().getInt("Day_Count"), 2);
  EXPECT_FALSE(seenNode("SunMoonBkg1"));
  game.wait(3.5);
  game.tap(kWindowCentre);
  game.back();
  EXPECT_THAT(game.sounds, ElementsAre("sun moon.mp3", "sun moon.mp3", "sparkle.mp3"));
  EXPECT_FALSE(seenNode("SunMoonBkg2"));
  EXPECT_EQ(anyNode("SunMoonSun1")->position(), (Point{315, 681}));
  // Makes 5 seconds in all, just short of the 5.2 the scene lasts, so neither the tap nor the key
  // has cut it short.
  game.wait(1.5);
  EXPECT_EQ(game.sceneName(), "SunMoonView");
  game.wait(0.2);
  EXPECT_EQ(game.sceneName(), "LevelScreen");
}

// Opened straight after a launch, as the driver can, over a day that no floor has read yet.
TEST(DayChange, CountsOnFromTheDayThatTheFloorWouldShow) {
  // The day change adds one without wrapping, so 31 becomes 32, which the floor then reads as day
  // 1. Values outside the month count as day 1 before the addition and give 2, which also keeps
  // the largest int from overflowing.
  for (const auto& [stored, next] : std::to_array<std::pair<int, int>>({{31, 32}, {0, 2}, {INT32_MAX, 2}})) {
    SCOPED_TRACE(stored);
    Game game;
    settings().store("Day_Count", stored);
    game.open("SunMoonView");
    EXPECT_EQ(settings().getInt("Day_Count"), next);
  }
}

}  // namespace
