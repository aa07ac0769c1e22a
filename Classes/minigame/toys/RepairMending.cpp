// Toy repair: putting three missing limbs back on the robot and the hero doll.
#include <utility>

#include "Classes/minigame/toys/ToyView1.h"

namespace {

// Numbers 1 and 2 are the body and the head, which are never missing.
constexpr int kParts = 6;
// Limb numbers run from 3 to 6, while the limb arrays count from 0, so limb 5 is at index 2.
constexpr int kFirstLimb = 3;
constexpr int kLimbs = 4;
constexpr int kMissingLimbs = 3;

// `places` and `zs` are indexed by part number less one, `platePlaces` by part number less
// kFirstLimb.
struct BrokenToy {
  std::string_view partStem, outlineStem, plateStem;
  std::array<Point, kParts> places;
  std::array<int, kParts> zs;
  int outlineZ;
  std::array<Point, kLimbs> platePlaces;
};
constexpr BrokenToy kBrokenRobot{
    .partStem = "Toyview1_BigRobot",
    .outlineStem = "Toyview1_RobotWhiteLine",
    .plateStem = "ToyView1RobotPlateObject",
    .places = {{{571, 384}, {572, 599}, {675, 429}, {468, 429}, {651, 199}, {483, 202}}},
    .zs = {4, 2, 2, 2, 2, 2},
    .outlineZ = 5,
    .platePlaces = {{{266, 175}, {63, 118}, {271, 119}, {93, 176}}},
};
constexpr BrokenToy kBrokenHeroDoll{
    .partStem = "Tooyview1_BigSuperman",
    .outlineStem = "Toyview1_SupermanWhiteLine",
    .plateStem = "ToyView1SupermanPlateObject",
    .places = {{{543, 474}, {557, 635}, {656, 483}, {456, 489}, {614, 240}, {475, 241}}},
    .zs = {3, 2, 3, 3, 3, 3},
    .outlineZ = 4,
    .platePlaces = {{{282, 144}, {66, 126}, {148, 171}, {178, 125}}},
};

// Any kind other than the robot gets the doll's data.
const BrokenToy& broken(ToyKind kind) { return kind == kRobot ? kBrokenRobot : kBrokenHeroDoll; }

}  // namespace

void ToyView1::createBrokenView(ToyKind kind) {
  BigView& view = createBigView(kind);
  const BrokenToy& toy = broken(kind);
  for (int number = 1; number <= kParts; ++number) {
    const Point place = toy.places[number - 1];
    Picture* part = createSprite(view.layer, numbered(toy.partStem, number), place, toy.zs[number - 1]);
    Picture* outline = createSprite(view.layer, numbered(toy.outlineStem, number), place, toy.outlineZ);
    outline->setOpacity(kClear);
    // Added in order of number, so index 0 is limb 3. The picture on the plate is filled in later
    // by createPlateParts.
    if (number >= kFirstLimb) view.limbs.push_back({number, part, outline});
  }
  Generate_unique_num(view);
}

void ToyView1::Generate_unique_num(BigView& view) {
  // Keeps pointers to the elements of `limbs`, so that list must be complete by now and must not
  // grow afterwards.
  for (const int limb : dealDistinct(kMissingLimbs, 0, kLimbs - 1)) view.missing.push_back(&view.limbs[limb]);
}

void ToyView1::createPlateParts() {
  // The bodies and heads have only blanks.
  for (int i = 0; i < 2 * (kParts - kLimbs); ++i) createSprite(toolTray, "cd_Plate.png", kParked)->setOpacity(kClear);
  for (int i = 0; i < kLimbs; ++i) {
    for (const ToyKind kind : {kRobot, kHeroDoll}) {
      // Both big views must have been created before this. Limbs that are not missing get a plate
      // picture too, but showMiniature never makes theirs tappable.
      Limb& limb = viewOf(kind).limbs[i];
      limb.onPlate = createSprite(toolTray, numbered(broken(kind).plateStem, limb.number), broken(kind).platePlaces[i]);
      limb.onPlate->setOpacity(kClear);
    }
  }
}

// The shrunken big view, gaps and all, stands in for the shelf toy.
void ToyView1::showMiniature(const DamagedToy& toy) {
  toy.picture->setVisible(false);
  toy.view->panel->setOpacity(kClear);
  for (const Limb* limb : toy.view->missing) {
    // A clear limb on the toy is the sign of a gap: carryPart and letPartGo both read it.
    limb->onToy->setOpacity(kClear);
    limb->onPlate->setOpacity(kTappable);
  }
}

// The hand's usual path serves one limb only. Without that one, it shows the way of another that is still to fit.
void ToyView1::hintParts() {
  if (trayToy->kind != kHeroDoll) return;
  constexpr Point kUsualStart{181, 136};
  std::optional<std::pair<Point, Point>> way;
  for (const Limb* limb : trayToy->view->missing) {
    if (!isTappable(limb->onPlate)) continue;
    // carryPart holds the part at an offset from the finger, so the hand has to stop short of the
    // gap by that same offset. A later open limb replaces this way, unless the usual one ends the
    // search.
    way = {limb->onPlate->position(), limb->onToy->position() - kAboveFinger};
    if (!limb->onPlate->box().contains(kUsualStart)) continue;
    way = {kUsualStart, {533, 535}};
    break;
  }
  if (way) hint_T1->OneWayHintAnimation(kHandHintDelay, way->first, way->second, 1);
}

void ToyView1::takeTouchedPart(const Touch& touch) {
  for (Limb* limb : trayToy->view->missing) {
    // A fitted limb's plate picture is clear, so it cannot be taken again.
    if (!isTappable(limb->onPlate) || !isTouched(limb->onPlate, touch)) continue;
    heldPart = limb;
    limb->outline->setOpacity(kOpaque);
    return takeTool(Tool::Part);
  }
}

void ToyView1::carryPart(const Touch& touch) {
  Picture* part = heldPart->onPlate;
  part->setPosition(toLocal(touch.location) + kAboveFinger);
  // The test for the gap makes a part fit once, although heldPart stays set and the moves go on
  // until the finger lifts.
  if (heldPart->onToy->opacity() == kClear && part->box().intersects(heldPart->onToy->box())) fitPart();
  // The part takes on its full picture only after the test, so the first move is still judged by
  // the box of the plate picture.
  if (part->file() != heldPart->onToy->file()) part->setPicture(heldPart->onToy->file());
}

void ToyView1::fitPart() {
  audio().play("Parts Put.mp3");
  heldPart->onToy->setOpacity(kOpaque);
  heldPart->onPlate->setOpacity(kClear);
  heldPart->outline->setOpacity(kClear);
  praiseEvery(3, 6);
  prtcl_T1->ResetParticle(Burst::ToolComplete, heldPart->onToy->position(), 0.4f, true);
  // Counts fitted limbs, and the third one finishes the toy. LevelComplete is due 0.1 seconds
  // before the toy's own ending.
  if (++trayToy->progress == kMissingLimbs) {
    trayToy->repaired = true;
    scheduleOnce(&ToyView1::LevelComplete, 1);
    scheduleOnce(trayToy->kind == kRobot ? &ToyView1::RobotDone : &ToyView1::SuperManDone, 1.1f);
  }
  hintTool();
  restartHintClock();
}

void ToyView1::letPartGo() {
  // Needs a held part, and clears it before anything else runs.
  const Limb& limb = *std::exchange(heldPart, nullptr);
  const BrokenToy& toy = broken(trayToy->kind);
  limb.onPlate->setPicture(numbered(toy.plateStem, limb.number));
  // The limb was fitted during the drag, and fitPart has already cleared its plate picture and
  // outline.
  if (limb.onToy->opacity() != kClear) return;
  // Back to its own place on the plate: limb 5 of the doll returns to index 2, at {148, 171}.
  limb.onPlate->setPosition(toy.platePlaces[limb.number - kFirstLimb]);
  limb.outline->setOpacity(kClear);
  hintTool();
}

void ToyView1::SuperManDone() {
  trayToy->view->layer->setZ(kViewZ);
  finishMending();
}

void ToyView1::RobotDone() { finishMending(); }

void ToyView1::finishMending() {
  viewOpen = false;
  sendTrayAway();
  // Opacity alone does not undo the setVisible(false) from showMiniature.
  trayToy->picture->setOpacity(kOpaque);
  trayToy->view->panel->setOpacity(kClear);
  trayToy->view->layer->run(shrinkToShelf(0.27f));
  showOnShelfAfter(1);
  prtcl_T1->ResetParticle(Burst::ToolComplete, trayToy->picture->position(), 1, true);
  cheerSoon();
}
