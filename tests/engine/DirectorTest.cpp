/*
 * Checks when scheduled calls run, what a covered scene or a transition holds back, and which
 * listeners hear a touch. The callbacks append to the stage's trail, so one comparison of strings
 * covers both what ran and in what order. The fixtures add a scheduling node or touch listeners to
 * the stage's layer.
 */
#include "Classes/shell/TransitionRoundFade.h"
#include "tests/support/Stage.h"

namespace {

// Writes to a string that it does not own and that must outlive it.
struct Teller : Node {
  explicit Teller(std::string& log) : trail(log) {}
  void a() { trail += "a"; }
  void b() { trail += "b"; }
  void again() {
    trail += "r";
    // With no delay it must still wait for the next frame, or one frame would never end.
    scheduleOnce(&Teller::again, 0);
  }
  void cancelB() { unschedule(&Teller::b); }
  std::string& trail;
};

struct Scheduling : Stage {
  Teller* teller = layer.add<Teller>(trail);
};

TEST_F(Scheduling, APendingCallKeepsItsTimeAndCanBeScheduledAfreshOnceItHasRun) {
  teller->scheduleOnce(&Teller::a, 0.5f);
  teller->scheduleOnce(&Teller::a, 0.1f);
  // The second call to schedule is ignored while the first is pending, so it stays due at 0.5 s,
  // the 30th frame, and not at 0.1 s.
  frames(29);
  EXPECT_EQ(trail, "");
  frames(1);
  teller->scheduleOnce(&Teller::again, 0);
  EXPECT_EQ(trail, "a");
  frames(3);
  EXPECT_EQ(trail, "arrr");
}

TEST_F(Scheduling, CallsDueInOneFrameRunInTheOrderScheduledWhateverTheirNode) {
  Teller* behind = layer.addAt<Teller>(-1, trail);
  teller->scheduleOnce(&Teller::b, 0.016f);
  // Cancels the b of its own node, which is due in the same frame, and leaves the teller's alone.
  // What remains is the teller's b, scheduled first, then a.
  behind->scheduleOnce(&Teller::cancelB, 0);
  behind->scheduleOnce(&Teller::a, 0);
  behind->scheduleOnce(&Teller::b, 0);
  frames(2);
  EXPECT_EQ(trail, "ba");
}

TEST_F(Scheduling, CancellingAllLeavesActionsAndChildrenAlone) {
  teller->scheduleEvery(&Teller::a, 1);
  teller->add<Teller>(trail)->scheduleEvery(&Teller::b, 1);
  teller->run(sequence(delay(1.5f), note("!")));
  game.wait(1);
  teller->unscheduleAll();
  game.wait(1);
  // Both calls run at 1 s, the action's note at 1.5 s, and only the child's call at 2 s.
  EXPECT_EQ(trail, "ab!b");
}

TEST_F(Scheduling, ACoveredOrPausedSceneStandsStill) {
  teller->scheduleOnce(&Teller::a, 1);
  teller->run(sequence(delay(0.9f), note("!")));
  layer.listeners().keyReleased = [&](int) { trail += "key"; };
  game.wait(0.5);
  director().push(std::make_unique<Scene>("Cover"));
  // The push has not taken effect yet; the cover comes up only as the game runs on.
  EXPECT_EQ(game.sceneName(), "Empty");
  game.back();
  game.wait(5);
  director().pop();
  game.app().applicationDidEnterBackground();
  game.wait(5);
  game.app().applicationWillEnterForeground();
  EXPECT_EQ(trail, "");
  // Of more than ten seconds only the first 0.5 s counted, so this half brings the note at 0.9 s
  // and then the call at 1 s.
  game.wait(0.5);
  EXPECT_EQ(trail, "!a");
}

TEST_F(Scheduling, BothScenesRunDuringATransitionAndNeitherHearsInput) {
  auto incoming = std::make_unique<Scene>("Next");
  Scene* next = incoming.get();
  next->add<Teller>(trail)->scheduleOnce(&Teller::b, 0.3f);
  next->listeners().keyReleased = [&](int) { trail += "key"; };
  teller->scheduleOnce(&Teller::a, 0.2f);
  // The scenes change places halfway through the 1 s: at 0.4 s the old one still shows, at 0.6 s
  // the new one.
  director().replace(TransitionRoundFade::create(1, std::move(incoming)));
  game.wait(0.4);
  EXPECT_FALSE(input().isEnabled() || next->isShown());
  game.wait(0.2);
  EXPECT_TRUE(next->isShown() && !teller->isShown());
  // Even with touches switched on, the back key must stay unheard until the transition is over.
  Touch_Enable();
  game.back();
  Touch_Disable();
  game.wait(0.45);
  game.back();
  EXPECT_EQ(game.sceneName(), "Next");
  EXPECT_EQ(trail, "abkey");
}

struct Touching : Stage {
  Touching() {
    // The comma lets it record the touch and then return true, which claims it, so that its moves
    // and end follow.
    layer.listeners().began = [this](const Touch& touch) { return tell("down", touch), true; };
    layer.listeners().moved = [this](const Touch& touch) { tell("move", touch); };
    layer.listeners().ended = [this](const Touch& touch) { tell("up", touch); };
  }
  void tell(const std::string& what, const Touch& touch) {
    trail += what + " " + std::to_string(static_cast<int>(touch.previous.x)) + ">" +
             std::to_string(static_cast<int>(touch.location.x)) + ";";
  }
};

TEST_F(Touching, MovesComeOnceAFrameOnlyWhenRealAndWithinTheWindow) {
  game.move({5, 5});
  game.down({10, 10});
  game.move({10, 10});
  // Goes to the input without running a frame, so 20 is replaced by the next move and never
  // reported. 5000 is held to 1024, and the move to 30 is delivered before the release.
  input().move(0, {20, 10});
  game.move({5000, 10});
  input().move(0, {30, 10});
  game.up();
  EXPECT_EQ(trail, "down 10>10;move 10>1024;move 1024>30;up 1024>30;");
}

TEST_F(Touching, TheSwitchDropsEventsAndTheNextPressBeginsNormally) {
  game.down({1, 1});
  Touch_Disable();
  game.move({2, 1});
  game.up();
  game.down({3, 1});
  Touch_Enable();
  // The press at 3 was dropped, so its move and release mean nothing although the switch is on
  // again.
  game.move({4, 1});
  game.up();
  game.tap({5, 1});
  EXPECT_EQ(trail, "down 1>1;down 5>5;up 5>5;");
}

TEST_F(Touching, ASecondFingerReachesOnlyListenersForSeveralAndInOneEvent) {
  std::vector<int> moved;
  Listeners& several = layer.add<Node>()->listeners();
  several.allBegan = [](Touches) {};
  several.allMoved = [&](Touches touches) {
    for (const Touch& touch : touches) moved.push_back(touch.finger);
    moved.push_back(-1);
  };
  input().setMultiTouch(true);
  game.down({1, 1}, 7);
  game.down({50, 1}, 2);
  input().move(2, {60, 1});
  game.move({2, 1}, 7);
  game.move({70, 1}, 2);
  game.up(2);
  EXPECT_EQ(trail, "down 1>1;move 1>2;");
  // A -1 closes each event. Finger 7 was pressed first and stays first, and the last event holds
  // both fingers though only 2 moved.
  EXPECT_THAT(moved, ElementsAre(7, 2, -1, 7, 2, -1));
}

TEST_F(Touching, AButtonSwallowsItsTouchAndMayRemoveItself) {
  layer.add<MenuButton>("levelback.png", [&](MenuButton& button) {
    trail += "button;";
    button.removeFromParent();
  });
  // Begins on the button and ends off it, so the button does not act, yet the layer hears nothing.
  // The first tap removes the button, and the second reaches the layer.
  game.drag({10, 10}, {500, 10}, 0.1);
  game.tap({10, 10});
  game.tap({10, 10});
  EXPECT_EQ(trail, "button;down 10>10;up 10>10;");
}

}  // namespace
