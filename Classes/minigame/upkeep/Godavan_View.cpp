/*
 * Builds the warehouse and runs its opening as a chain of timed actions: the truck rolls in, its
 * door opens, the table and the first box fall out, and the fork-lift drives in. The later boxes
 * come through the same NextBoxCome, which reuses one picture and takes its number from
 * currentBox(). Between drives, HappyAnimation plays its clips and then starts the idle timer, so
 * whatever sets a new clip has to cancel that timer first. Opacity also serves as state: the car
 * counts as driving while it is kOccupied, and idle clips are then held back.
 */
#include "Classes/minigame/upkeep/Godavan_View.h"

#include "Classes/minigame/Praise.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "GodavanView",
    .boardDelay = 3,
};

constexpr Point kLeftArrowPlace{50, 384};
constexpr Point kRightArrowPlace{950, 384};
constexpr Point kBoxInTruck{70, 370};

constexpr std::array<std::array<std::string_view, 2>, 3> kRests{
    {{"Idle_EB", "Idle"}, {"Idle", "Idle"}, {"Idle", "Idle_EB"}}};

Action fallOutOfTruck(float seconds, Point to) {
  return together(jumpTo(seconds, to, 70, 1), KxSoundAction::create("Box Fall Out of Truck.mp3", 1.75f));
}

}  // namespace

Godavan_View::Godavan_View() : MiniGame(kFrame) {}

void Godavan_View::CreateAll() {
  driveArrow = createNarrowSprite(this, "GV_Arrow1.png", kLeftArrowPlace, 5);
  driveArrow->run(forever(animate({"GV_Arrow1.png", "GV_Arrow2.png"}, 0.1f)));
  driveArrow->setOpacity(kClear);
  mainLayer = warehouseLayer = add<Layer>();
  GV_hint = warehouseLayer->addAt<HintAnimation>(kOverlayZ);
  GV_prtcl = warehouseLayer->addAt<ParticleSetup>(kOverlayZ);
  closingBurst = addAt<ParticleSetup>(kOverlayZ);
  createSprite(warehouseLayer, "GV_IPad1.png", {512, 384});
  createSprite(warehouseLayer, "GV_IPad2.png", {1536, 384});
  // Only a timer: tick claims it to keep the steps kStepEvery apart, and step stops its actions on
  // a reversal.
  stepClock = createSprite(warehouseLayer, "GV_IPad2.png", kParked, -2);
  createSprite(warehouseLayer, "GV_bg-back-partt.png", {136, 372}, 1);
  createSprite(warehouseLayer, "GV_front-part.png", {153, 370}, 6);
  createTruck();
  createShelves();
  createCar();

  vanSoundId = audio().play("Godaun Van.mp3");
  // The slide takes 0.8 s and the four bounces 4 x 0.3 = 1.2 s, so TruckEffectStart comes after 2
  // s, just as the wheels end their two turns.
  truckLayer->run(sequence(moveTo(0.8f, {0, 0}),
                           repeat(sequence(scaleTo(0.15f, BTN_ScaleX, 1.03f), scaleTo(0.15f, BTN_ScaleX, 1)), 4),
                           call(this, &Godavan_View::TruckEffectStart)));
}

void Godavan_View::createTruck() {
  truckLayer = warehouseLayer->addAt<Layer>(1);
  truckLayer->setPosition({-150, 0});
  truckLayer->setAnchor({0.5f, 0});
  truckLayer->setScaleX(BTN_ScaleX);
  Picture* truckBody = createSprite(truckLayer, "Gv_truck.png", {156, 385}, 4);
  createSprite(truckBody, "Gv_truck_2.png", {-210, truckBody->size().height / 2 - 45}, -4);
  for (const float x : {-30, 130})
    createSprite(truckBody, "GV_tayer.png", {x, 185}, 3)->run(repeat(rotateBy(1, 360), 2));
  createSprite(truckLayer, "GV_truck-in-part.png", {260, 314}, 2);
  truckDoor = createSprite(truckLayer, "GV_Trcukdoor.png", {241, 486}, 2);
  // Hung by its top edge, the door rolls upwards when TruckEffectStart scales its height to 0.
  truckDoor->setAnchor({0.5f, 1});
  truckDoorFrame = createSprite(truckLayer, "GV_truck-door-part.png", {151, 384}, 4);
  boxTable = createSprite(truckLayer, "GV_box-table.png", {130, 370}, 3);
  tableBox = createNarrowSprite(truckLayer, "GV_box1.png", kBoxInTruck, 3);
}

void Godavan_View::createShelves() {
  createNarrowSprite(warehouseLayer, "GV_MainBox.png", {1452, 420}, 3);
  for (int i = 0; i < kBoxCount; ++i) {
    shelfBoxes[i] = createNarrowSprite(warehouseLayer, numbered("GV_box", i + 1), shelfPlaces[i], 4);
    shelfBoxes[i]->setOpacity(kClear);
    shelfBoxes[i]->setTag(i + 1);
  }
}

void Godavan_View::createCar() {
  carSkeleton = createSkeleton(warehouseLayer, "ON CAR", {1500, 62}, {0.7f * BTN_ScaleX, 0.7f}, 9);
  createSprite(carSkeleton, "truckShadow.png", {0, 10}, -1);
  for (int box = 1; box <= kBoxCount; ++box) carSkeleton->setSlotAlpha(numbered("box", box, ""), 0);
  carriedBox = createNarrowSprite(warehouseLayer, "GV_box1.png", kFirstBoxRest, kOverlayZ);
  // The tag is the number of the box last asked for. Starting at 1, it keeps requestNextBox from
  // ordering the first box, which TruckEffectStart brings.
  carriedBox->setTag(1);
  carriedBox->setVisible(false);
}

void Godavan_View::Start_Vocal() { audio().play("Put the items on correct Places.mp3"); }

// The times interlock: the door opens from 1 s to 2 s, then the table drops until 2.5 s, when the
// first box follows it. The car sets off at 3 s, and its start clip begins at 3.3 s, during the
// 1.5 s drive in.
void Godavan_View::TruckEffectStart() {
  truckDoor->run(sequence(delay(1), call(this, &Godavan_View::DoorSoundMethod), scaleTo(1, 1, 0),
                          call(this, &Godavan_View::DoorSoundStop)));
  truckDoorFrame->run(sequence(delay(2), KxZorderLocal::create(boxTable->z() - 1)));
  boxTable->run(sequence(delay(2), fallOutOfTruck(0.5f, {285, 145})));
  carSkeleton->run(
      sequence(delay(3), together(moveTo(1.5f, {933, 62}), KxSoundAction::create("truck horn.mp3", 0.99f))),
      kCarMoveTag);
  scheduleOnce(&Godavan_View::NextBoxCome, 2.5f);
  scheduleOnce(&Godavan_View::CharacterStartingAnim, 3.3f);
}

void Godavan_View::NextBoxCome() {
  audio().stop(vanSoundId);
  tableBox->setPosition(kBoxInTruck);
  // The instant fade-in undoes the fade-out that ended the last pick-up; without it the box would
  // stay clear and could not be taken. The z of 10 counts within truckLayer, above the truck's
  // other parts.
  tableBox->run(sequence(fadeIn(0), fallOutOfTruck(0.3f, {370, 120}), KxZorderLocal::create(10)));
  tableBox->setTag(currentBox());
  tableBox->setPicture(numbered("GV_box", currentBox()));
}

void Godavan_View::CharacterStartingAnim() {
  carSkeleton->setClip("start");
  audio().play("car_start.mp3");
  scheduleOnce(&Godavan_View::HappyAnimation, GetAnimationDuration(carSkeleton, "start"));
  driveArrow->run(sequence(delay(2), fadeIn(0)));
}

void Godavan_View::IdleAnimationCall() {
  carSkeleton->queueClip("Idle");
  scheduleEvery(&Godavan_View::IdleAnimation, 1.5f);
}

void Godavan_View::IdleAnimation() {
  if (isDriving()) return;
  for (const std::string_view clip : randomOf(kRests)) carSkeleton->queueClip(clip);
}

// Both have to go: a pending IdleAnimationCall would otherwise start the repeating timer again
// after the cancel.
void Godavan_View::cancelIdle() {
  unschedule(&Godavan_View::IdleAnimationCall);
  unschedule(&Godavan_View::IdleAnimation);
}

void Godavan_View::HappyAnimation() {
  letGo();  // a lift will not be heard while input is off
  cancelIdle();
  carSkeleton->setClip("Happy");
  carSkeleton->queueClip("Idle");
  audio().play("car_happy.mp3");
  // Input stays off, and the idle timer waits, until both clips have played: clips of 2 s and 1 s
  // would give 3 s.
  const float seconds = GetAnimationDuration(carSkeleton, "Happy") + GetAnimationDuration(carSkeleton, "Idle");
  scheduleOnce(&Godavan_View::IdleAnimationCall, seconds);
  holdInputFor(seconds);
}

void Godavan_View::Appreciation() { interruptWith(randomOf(kSevenPraises)); }

void Godavan_View::showArrow(Direction direction) {
  // The picture points left, so it is mirrored for the way to the shelves.
  driveArrow->setMirrored(direction == Direction::Right);
  driveArrow->setPosition(direction == Direction::Right ? kRightArrowPlace : kLeftArrowPlace);
  driveArrow->setOpacity(kOpaque);
}

void Godavan_View::LevelComplete() {
  closingBurst->ResetParticle(Burst::PhaseComplete, {}, 0, true);
  audio().play("Wow All the items are arrange now.mp3");
  showCompletionBoard();
}
