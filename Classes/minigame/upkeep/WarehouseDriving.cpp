// The warehouse under the child's finger: driving, picking up and shelving.
#include "Classes/minigame/upkeep/Godavan_View.h"

namespace {

// A step begins while the one before still runs, and their moves add up.
constexpr float kStep = 30;
// With a new move of 30 every 0.1 s, each lasting 0.2 s, two overlap and the car does 300 a
// second.
constexpr float kStepEvery = 0.1f;
constexpr float kStepSeconds = 0.2f;

// The car's x.
constexpr float kTruckEnd = 672;
constexpr float kShelfEnd = 1557;
constexpr float kNextBoxLine = 1149;

// The warehouse layer's x: where it stops scrolling, how far its pictures let it overshoot, and from where on all the
// shelf places are in view.
constexpr float kViewAtTruck = -30;
constexpr float kViewAtShelf = -1000;
constexpr float kViewMost = 32;
constexpr float kViewLeast = -1056;
constexpr float kViewOfShelves = -700;

// The car's x in the window, beyond which the view waits for it.
constexpr float kCarLeftmost = 400;
constexpr float kCarRightmost = 960;

constexpr Point kBoxOnCar{1351, 173};
constexpr Point kLaterBoxRest{1400, 217};

}  // namespace

// The box is tested before the car, so a press where both lie takes the box. A press on the car
// alone does not move it: the direction stays None until the finger moves.
void Godavan_View::onTouchesBegan(const Touch& touch) {
  if (carryState == Carry::BoxAtShelf && isTouched(carriedBox, touch)) {
    touchMode = TouchMode::Box;
    TapSound();
    shelfBoxes[placedCount]->run(forever(sequence(fadeTo(0.5f, kOccupied), fadeOut(0.5f))));
    GV_hint->HideHint();
  } else if (isTouched(carSkeleton, touch)) {
    TapSound();
    touchMode = TouchMode::Car;
    driveDirection = Direction::None;
    lastFinger = besideNode(carSkeleton, touch);
  } else {
    tapBackButton(touch);
  }
}

void Godavan_View::onTouchesMoved(const Touch& touch) {
  if (touchMode == TouchMode::Nothing) return;
  const Point fingerInWarehouse = warehouseLayer->toLocal(touch.location);
  backButton->setVisible(false);
  // Compared in warehouse coordinates, so scrolling counts too: as the view slides left under a
  // nearly still finger, its x here grows and the direction stays Right. Equal x also means Right.
  driveDirection = lastFinger.x > fingerInWarehouse.x ? Direction::Left : Direction::Right;
  lastFinger = fingerInWarehouse;
  if (touchMode == TouchMode::Box) dragBox(fingerInWarehouse);
}

// Ends a drive or a box drag, on a lift or when HappyAnimation takes over; with nothing held it
// only brings back the button. Moves already begun are not stopped, so the car rolls on for up to
// 0.2 s.
void Godavan_View::letGo() {
  backButton->setVisible(true);
  if (touchMode == TouchMode::Nothing) return;
  audio().stop(carSoundId);
  if (touchMode == TouchMode::Box) {
    returnBox();
  } else if (isDriving()) {
    if (showsBox()) {
      carSkeleton->setClip("Idle");
    } else {
      cancelIdle();
      carSkeleton->setClip("Stand_down_idle", true);
    }
    // Ends isDriving(), so that the next startEngine sets its clip and sound again.
    carSkeleton->setOpacity(kTappable);
  }
  carriedBox->setPosition(carriedBox->tag() == 1 ? kFirstBoxRest : kLaterBoxRest);
  touchMode = TouchMode::Nothing;
}

void Godavan_View::tick(float seconds) {
  // Runs even with no finger down, since the layer's moves may still be under way after a lift.
  settleView(seconds);
  if (touchMode != TouchMode::Car || carryState == Carry::BoxAtShelf) return;
  if (claim(stepClock, kStepEvery) && driveDirection != Direction::None) step();
  // Tested on every tick of a drive and not only on steps, so the car cannot roll past the box
  // between two of them.
  if (isTappable(tableBox) && carSkeleton->box().contains(tableBox->position())) pickUp();
}

void Godavan_View::step() {
  // On a reversal the old moves would still pull the other way, and startEngine would keep the old
  // clip as long as the car is kOccupied.
  if (lastDirection != Direction::None && lastDirection != driveDirection) {
    stepClock->stopActions();
    carSkeleton->stopActions(kCarMoveTag);
    carSkeleton->setOpacity(kTappable);
  }
  lastDirection = driveDirection;
  if (driveDirection == Direction::Left) {
    stepLeft();
    requestNextBox();
  } else {
    stepRight();
  }
  followCar();
}

void Godavan_View::stepLeft() {
  if (carSkeleton->position().x > kTruckEnd) {
    roll(-kStep);
    startEngine(showsBox() ? "start2" : "start", "car_start.mp3");
    return;
  }
  // Reached only once the car is at or past the end. Clearing touchMode below makes the child
  // press again before the car can move.
  stopCarAt(kTruckEnd);
  if (!isDriving()) return;
  if (carryState == Carry::Box) {
    cancelIdle();
    carSkeleton->queueClip(showsBox() ? "Idle" : "Stand_down_idle", true);
  } else {
    carSkeleton->queueClip("Idle");
  }
  carSkeleton->setOpacity(kTappable);
  touchMode = TouchMode::Nothing;
}

void Godavan_View::stepRight() {
  if (carSkeleton->position().x < kShelfEnd) {
    roll(kStep);
    startEngine(showsBox() ? "Back" : "Back_down", "car_back.mp3");
    return;
  }
  stopCarAt(kShelfEnd);
  if (carryState == Carry::Box) arriveAtShelf();
}

void Godavan_View::roll(float distance) { carSkeleton->run(moveBy(kStepSeconds, {distance, 0}), kCarMoveTag); }

void Godavan_View::startEngine(std::string_view clip, std::string_view sound) {
  // Steps come every 0.1 s; without this each would restart the clip and the sound.
  if (isDriving()) return;
  carSkeleton->setOpacity(kOccupied);
  carSkeleton->setClip(clip, true);
  // The old loop has to stop before its id is overwritten, or nothing could stop it later.
  audio().stop(carSoundId);
  carSoundId = audio().play(sound, true);
}

// Takes back the overshoot of the last steps. A car at 1550 still gets a step of 30, and with half
// of the previous one to run it is near 1580 at the next, which sets it to 1557.
void Godavan_View::stopCarAt(float x) {
  audio().stop(carSoundId);
  carSkeleton->stopActions(kCarMoveTag);
  carSkeleton->setPosition({x, carSkeleton->position().y});
}

// A reversal cuts the car's moves short but not the view's, so a wiggling finger pulls the two apart.
void Godavan_View::followCar() {
  const float view = warehouseLayer->position().x;
  const float carInWindow = carSkeleton->position().x + view;
  if (driveDirection == Direction::Left) {
    if (view < kViewAtTruck && carInWindow < kCarRightmost) warehouseLayer->run(moveBy(kStepSeconds, {kStep, 0}));
  } else if (view > kViewAtShelf && carInWindow > kCarLeftmost) {
    warehouseLayer->run(moveBy(kStepSeconds, {-kStep, 0}));
  }
}

// Keeps the view on the pictures, and slides it to a car that was stopped before it had driven right in.
void Godavan_View::settleView(float seconds) {
  float view = warehouseLayer->position().x;
  const bool isStopped = lastDirection != Direction::None && !carSkeleton->runsAction(kCarMoveTag);
  // Slides at the driving pace, 30 / 0.1 = 300 a second, until the car is no further right than
  // 960 in the window.
  if (isStopped && carSkeleton->position().x + view > kCarRightmost) view -= kStep / kStepEvery * seconds;
  warehouseLayer->setPosition({std::clamp(view, kViewLeast, kViewMost), 0});
}

// Asks for each box once, on the way back to the truck: after the first is placed, currentBox() is
// 2 and the tag still 1, until the car is left of kNextBoxLine. After the third there is none to
// ask for.
void Godavan_View::requestNextBox() {
  const bool boxRequested = carriedBox->tag() == currentBox();
  if (boxRequested || placedCount == kBoxCount || carSkeleton->position().x >= kNextBoxLine) return;
  carriedBox->setPicture(numbered("GV_box", currentBox()));
  carriedBox->setTag(currentBox());
  carriedBox->setPosition(kLaterBoxRest);
  scheduleOnce(&Godavan_View::NextBoxCome, 0.5f);
}

void Godavan_View::pickUp() {
  audio().stop(carSoundId);
  touchMode = TouchMode::Nothing;
  driveArrow->setOpacity(kClear);
  cancelIdle();
  // No longer tappable, so the next tick cannot pick it up twice.
  tableBox->setOpacity(kOccupied);
  tableBox->run(sequence(moveTo(0.2f, {446, 160}), fadeOut(0)));
  carSkeleton->setClip("Stand_up");
  // The box on the forks appears after 0.2 s, just as tableBox reaches them and vanishes.
  carSkeleton->run(sequence(delay(0.2f), KxFadeInSlot::create(0, boxSlot())));
  audio().play("Godaun Van Pick Box.mp3");
  carryState = Carry::Box;
  const float seconds = GetAnimationDuration(carSkeleton, "Stand_up");
  scheduleOnce(&Godavan_View::HappyAnimation, seconds);
  scheduleOnce(&Godavan_View::Appreciation, seconds);
  scheduleOnce(&Godavan_View::ShowRightArrow, seconds + 0.8f);
}

void Godavan_View::arriveAtShelf() {
  GV_prtcl->ResetParticle(Burst::ToolComplete, {1364, 206}, 0.2f, true);
  showShelfHint();
  ShowLeftArrow();  // turned round for later, but not seen yet
  driveArrow->setOpacity(kClear);
  // Stops the steps in tick and makes the box on the forks draggable.
  carryState = Carry::BoxAtShelf;
  touchMode = TouchMode::Nothing;
  if (isDriving()) carSkeleton->queueClip("Idle");
  carSkeleton->setOpacity(kTappable);
  // At -700 the shelf places, from 1358 to 1610, appear at 658 to 910 in the window. A view
  // already further along is left as it is.
  if (warehouseLayer->position().x > kViewOfShelves) warehouseLayer->run(moveTo(0.5f, {kViewOfShelves, 0}));
}

void Godavan_View::showShelfHint() { GV_hint->OneWayHintAnimation(1, kBoxOnCar, shelfPlaces[placedCount], 1); }

void Godavan_View::dragBox(Point to) {
  carriedBox->setVisible(true);
  carriedBox->setPosition(to);
  carSkeleton->setSlotAlpha(boxSlot(), 0);
  // The place only has to lie inside the dragged picture, and the box is put down at once, without
  // a lift.
  if (carriedBox->box().contains(shelfPlaces[placedCount])) placeBox();
}

void Godavan_View::placeBox() {
  audio().play("Put Sound.mp3");
  GV_prtcl->ResetParticle(Burst::ToolComplete, shelfPlaces[placedCount], 0.2f, true);
  Picture* shelfBox = shelfBoxes[placedCount];
  // The endless blink from onTouchesBegan would otherwise go on changing the opacity.
  shelfBox->stopActions();
  shelfBox->setOpacity(kOpaque);
  shelfBox->run(blink(1, 3));
  touchMode = TouchMode::Nothing;
  carryState = Carry::Nothing;
  carriedBox->setVisible(false);
  carriedBox->setPosition(kFirstBoxRest);
  scheduleOnce(&Godavan_View::HappyAnimation, 0);
  // Raised last, since the lines above need the index of this box. From here currentBox() and
  // boxSlot() mean the next one.
  if (++placedCount == kBoxCount) {
    scheduleOnce(&Godavan_View::LevelComplete, 1);
  } else {
    scheduleOnce(&Godavan_View::Appreciation, 1);
    scheduleOnce(&Godavan_View::ShowLeftArrow, 1);
  }
}

void Godavan_View::returnBox() {
  shelfBoxes[placedCount]->stopActions();
  shelfBoxes[placedCount]->setOpacity(kClear);
  showShelfHint();
  carriedBox->setVisible(false);
  carSkeleton->setSlotAlpha(boxSlot(), 1);
}
