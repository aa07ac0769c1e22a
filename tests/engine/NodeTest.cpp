/*
 * These tests build small scenes under one shared layer and check drawing order, boxes, label
 * fitting, canvas stamps, skeleton clips and sound ids. Most ask the nodes directly. The canvas
 * tests save shots to a temporary folder and read single pixels back, since what a stamp leaves
 * shows only once the game has drawn.
 */
#include "engine/Canvas.h"
#include "tests/support/Pixels.h"
#include "tests/support/Stage.h"

namespace {

using SceneGraph = Stage;

TEST_F(SceneGraph, DrawByZThenByArrivalWithNegativeZBehindTheParent) {
  Node* first = dot();
  Node* second = dot();
  Node* behind = dot({}, -1);
  // Leaving z 0 and coming back counts as a new arrival, so the first dot now draws after the
  // second.
  first->setZ(3);
  first->setZ(0);
  EXPECT_THAT(layer.flattened(), ElementsAre(behind, &layer, second, first));
}

TEST_F(SceneGraph, BoxesFollowAnchorTurnAndMirrorAndLayersScaleAboutTheirCentre) {
  Picture* node = dot({100, 100});
  node->setAnchor({0, 0});
  node->setScale(-2, 1);
  node->setVisible(false);
  // The dot is 32 wide, so from the anchor at (100, 100) the mirrored double width spans x 36 to
  // 100, and y runs to 132. Hiding the node does not empty its box.
  EXPECT_TRUE(node->box().contains({36, 132}));
  EXPECT_FALSE(node->box().contains({101, 100}));
  node->setRotation(90);
  // The turn is about the anchor: the centre's offset (-32, 16) becomes (16, 32).
  EXPECT_NEAR(distance(node->box().centre(), {116, 132}), 0, 0.001);

  Node* child = createSprite(dot({612, 384}), "White_Dot.png", {});
  layer.setScaleX(0.5f);
  // A child's origin is its parent's corner, here (596, 368). Halving x about the layer's centre
  // at 512 gives 512 + 84 / 2 = 554.
  EXPECT_EQ(centreOf(child), (Point{554, 368}));
  layer.setScale(0);
  // A scale of 0 has no inverse, so the point must not land on a node by accident.
  EXPECT_FALSE(dot(kWindowCentre)->box().contains(layer.toLocal(kWindowCentre)));
}

TEST_F(SceneGraph, ALabelKnowsItsWidthAtOnceAndShrinksToFit) {
  auto* label = layer.add<Label>("Supermarket", "Arial", 75);
  const float width = label->size().width;
  label->wrapText({width + 1, 0});
  EXPECT_EQ(label->fontSize(), 75);
  label->wrapText({width / 2, 0});
  // Half of 75 is 37.5, and the fraction is dropped.
  EXPECT_EQ(label->fontSize(), 37);
  EXPECT_NEAR(label->size().width, width / 2, 10);
}

// A red background, and on a canvas in front of it a blue square of dirt around (300, 200).
Canvas* dirtOnCanvas(Layer& layer) {
  createSprite(&layer, "Loading_Bkg.png", kWindowCentre)->setColour({255, 0, 0});
  auto* canvas = layer.add<Canvas>();
  // At z -1 the dirt itself stays behind the background, so any blue in a shot comes from the
  // canvas.
  Picture* dirt = createSprite(&layer, "White_Dot.png", {300, 200}, -1);
  dirt->setScale(10);
  dirt->setColour({0, 0, 255});
  canvas->stamp(*dirt);
  return canvas;
}

TEST_F(SceneGraph, ACanvasKeepsWhatIsStampedAndAnEraserClearsItsWholeRectangle) {
  const TemporaryFolder folder;
  Canvas* canvas = dirtOnCanvas(layer);
  game.shot(folder.path / "before.png");
  Picture* eraser = dot({}, -1);
  // The result is the canvas's colour times one minus its own alpha: opaque pixels become 0 and
  // cleared ones stay 0. The eraser's own pixels play no part, hence the whole rectangle.
  eraser->setBlend({BlendFactor::Zero, BlendFactor::OneMinusDestinationAlpha});
  // The strokes clear x 184 to 316 and y 234 to 266, which takes in (313, 263) near a corner but
  // not (250, 150).
  for (float x = 200; x <= 300; ++x) {
    eraser->setPosition({x, 250});
    canvas->stamp(*eraser);
  }
  createSkeleton(&layer, "Girl_2", {700, 100}, {0.8f, 1})->setClip("Hi");
  layer.add<Label>("Hello", "Arial", 60)->setPosition({300, 600});
  layer.add<Particles>("ToolCompleteParticle.plist")->setPosition({500, 500});
  game.wait(0.3);
  game.shot(folder.path / "after.png");

  const Pixels after(folder.path / "after.png");
  EXPECT_EQ(Pixels(folder.path / "before.png").at({250, 250}), 0x0000ff);
  EXPECT_EQ(after.at({250, 150}), 0x0000ff);
  // The mask leaves out red, so 0 means that no blue is left over the background.
  EXPECT_EQ(after.at({250, 250}) & 0xffff, 0);
  EXPECT_EQ(after.at({313, 263}) & 0xffff, 0);
  for (const Point covered : {Point{700, 350}, Point{700, 550}}) EXPECT_NE(after.at(covered) & 0xffff, 0);
}

// Stamps wait for a draw, but not for ever: in a run that never draws, a rubbing that goes on would hoard them.
TEST_F(SceneGraph, ACanvasThatIsNotDrawnKeepsFewStampsWaitingAndLaysThemAllInTurn) {
  const TemporaryFolder folder;
  Canvas* canvas = dirtOnCanvas(layer);
  Picture* eraser = dot({250, 250}, -1);
  eraser->setBlend({BlendFactor::Zero, BlendFactor::OneMinusDestinationAlpha});
  for (int i = 0; i < 200000; ++i) canvas->stamp(*eraser);
  EXPECT_LT(assets().picture("White_Dot.png").use_count(), 100000) << "each stamp that waits holds its picture";
  game.shot(folder.path / "shot.png");
  const Pixels shot(folder.path / "shot.png");
  EXPECT_EQ(shot.at({250, 150}), 0x0000ff);
  // Blue here would mean that the eraser was laid before the dirt, which was stamped first.
  EXPECT_EQ(shot.at({250, 250}) & 0xffff, 0);
}

TEST_F(SceneGraph, ASkeletonQueuesReplacesAndLoopsItsClips) {
  Skeleton* boy = createSkeleton(&layer, "Boy_1", {500, 100}, {1, 1});
  EXPECT_EQ(boy->size(), Size{});
  EXPECT_TRUE(boy->box().contains({500, 300}));
  // The extra frame carries the clock past the clip's end.
  const auto playOut = [&](const char* clip) { game.wait(boy->clipLength(clip) + kFrameSeconds); };
  boy->setSlotAlpha("B", 0);
  boy->queueClip("Idle", true);
  playOut("Idle");
  for (int i = 0; i < 100000; ++i) boy->queueClip("Down");
  // A queued clip waits for the looping one to finish its round.
  EXPECT_EQ(boy->clip(), "Idle");
  playOut("Idle");
  EXPECT_EQ(boy->clip(), "Down");
  boy->setClip("Left");
  boy->setClip("left");
  EXPECT_EQ(boy->clip(), "Left");
  EXPECT_EQ(boy->clipLength("left"), 0);
  playOut("Left");
  // None of the queued clips comes back, so setting a clip also discards those that wait.
  EXPECT_EQ(boy->clip(), "");
  EXPECT_EQ(boy->slotAlpha("B"), 0);
  // Clip names are case-sensitive. An unknown one leaves the current clip playing and is listed
  // once, though asked for twice.
  EXPECT_THAT(assets().missing(), ElementsAre("Boy_1.json: left"));
  game.mayMissFiles = true;
}

TEST_F(SceneGraph, EffectsHaveIdsOfTheirOwnAndTheEmptyNameIsSilent) {
  const SoundId first = audio().play("spray.mp3", true);
  const SoundId second = audio().play("spray.mp3", true);
  audio().play("");
  // Neither id 0 nor an id already stopped may silence the other loop of the same file.
  for (const SoundId id : {SoundId{0}, first, first}) audio().stop(id);
  EXPECT_THAT(audio().looping(), ElementsAre(testing::Key(second)));
  EXPECT_EQ(game.sounds.size(), 2);
}

}  // namespace
