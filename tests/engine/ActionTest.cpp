/*
 * Runs actions on pictures of a Stage, steps the game by frames or seconds, and compares the nodes
 * with exact or near values. Steps made by note() add to the stage's trail, which shows which
 * instant steps ran and in what order.
 */
#include "tests/support/Stage.h"

namespace {

using Actions = Stage;

TEST_F(Actions, EndExactlyOnTheirTargetsAndKeepTheNodeBusyUntilThen) {
  Picture* node = dot({0.1f, 733.3f});
  node->setScale(0);
  node->run(backOut(moveTo(0.2f, {123.456f, -0.7f})));
  node->run(elasticInOut(scaleTo(0.2f, 0.8f, -0.3f)));
  node->run(rotateTo(0.2f, 7.7f));
  // At 60 frames a second 0.2 s is twelve frames, so after eleven all three still run. The ends
  // are compared exactly, so no rounding or overshoot may remain.
  frames(11);
  EXPECT_EQ(node->actionCount(), 3);
  frames(1);
  EXPECT_FALSE(isBusy(node));
  EXPECT_EQ(node->position(), (Point{123.456f, -0.7f}));
  EXPECT_EQ((Point{node->scaleX(), node->scaleY()}), (Point{0.8f, -0.3f}));
  EXPECT_EQ(node->rotation(), 7.7f);
}

TEST_F(Actions, OverlappingMovesAddUpAndARotationTakesTheShortWay) {
  Picture* node = dot();
  node->run(moveTo(1, {100, 0}));
  node->run(moveTo(0.5f, {0, 40}));
  node->run(rotateTo(1, 350));
  // From 0 to 350 the short way is -10 degrees, so half the time gives -5.
  game.wait(0.5);
  EXPECT_NEAR(node->rotation(), -5, 0.01);
  game.wait(0.5);
  EXPECT_NEAR(distance(node->position(), {100, 40}), 0, 0.01);
}

TEST_F(Actions, ASequenceCarriesLeftoverTimeAndAppliesEveryInstantStepInOrder) {
  Picture* node = dot();
  node->run(sequence(note("a"), place({10, 0}), note("b"), repeat(delay(0.01f), 50), moveBy(1, {60, 0})));
  EXPECT_EQ(trail, "");
  frames(1);
  EXPECT_EQ(trail, "ab");
  // The fifty delays take 0.5 s, or 30 of the 60 frames; the other 30 move the node by 30, from 10
  // to 40. Were each delay rounded up to a frame, x would be only 20.
  frames(59);
  EXPECT_NEAR(node->position().x, 40, 0.05);
}

TEST_F(Actions, AFadeInFromOccupiedFreesOnlyAtItsVeryEndAndLeavesChildrenAlone) {
  Picture* node = dot();
  Node* child = node->add<Node>();
  occupyFor(node, 10);
  // After 599 of 600 frames the opacity is 254.6, which must be cut to 254 and not rounded to 255.
  frames(599);
  EXPECT_EQ(node->opacity(), 254);
  EXPECT_EQ(child->opacity(), 255);
  frames(1);
  EXPECT_EQ(node->opacity(), 255);
}

TEST_F(Actions, FramesTakeTheirSizeATextureSwapDoesNotAndABlinkEndsAsItBegan) {
  Picture* node = dot();
  node->setTexture("levelback.png");
  EXPECT_EQ(node->size(), (Size{32, 32}));
  node->setVisible(false);
  node->run(blink(0.2f, 2));
  node->run(animate({"Phase_quitRight.png", "levelback.png"}, 0.1f));
  frames(5);
  EXPECT_EQ(node->file(), "Phase_quitRight.png");
  EXPECT_TRUE(node->isVisible());
  frames(1);
  EXPECT_EQ(node->size(), (Size{100, 100}));
  frames(20);
  EXPECT_EQ(node->file(), "levelback.png");
  EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, HugeAndEmptyRepeatsNeitherLoseTimeNorHang) {
  Picture* node = dot();
  node->run(repeat(sequence(delay(0.5f), note("x")), UINT32_MAX));
  // This takes no time, so repeating it until the frame's time is used up would never end.
  node->run(forever(show()));
  game.wait(2);
  EXPECT_EQ(trail, "xxxx");
}

TEST_F(Actions, ACallMayAddStopOrRemoveWhatIsRunning) {
  Picture* stopped = dot();
  Picture* removed = dot();
  Picture* later = dot();
  stopped->run(sequence(call([&] {
                          stopped->stopActions();
                          stopped->run(note("restarted"));
                          dot({}, -5);
                        }),
                        note("never")));
  removed->run(sequence(call([&] { later->removeFromParent(); }), removeSelf(), note("never")));
  later->run(note("never"));
  // The new action waits for the second frame, and the removed node's note never runs although it
  // was due in this one.
  frames(1);
  EXPECT_EQ(trail, "");
  frames(1);
  EXPECT_EQ(trail, "restarted");
  EXPECT_EQ(layer.children().size(), 2);
}

}  // namespace
