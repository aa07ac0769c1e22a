/*
 * Runs a game in which a customer asks for one toy after another and the player drags each into a
 * box. bubblecreate shows a request and opens the box; pick and onTouchesMoved carry a toy until
 * the right one meets the box, and dropIntoBox hands over to appre and boxclose. boxclose then
 * schedules the next request or, after the last, viewComplete. awaitsToy is true from a request
 * until its toy is dropped, and isDragging from the pick until the lift or the drop. pickedToy
 * outlives the drag, because boxclose still has to send that toy away with the box.
 */
#include "Classes/minigame/toys/phase_toyview2.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "phase_toyview2",
    .openingLineDelay = 0.5f,
    .inputOffFor = 1,
    .hidesPromotion = true,
    .squeeze = {FrameSettings::Squeezed::SceneLayer, 0.85f, 1.2f},
    .back = {.x = 61 - 88, .narrow = false},
    .boardDelay = 1.1f,
    .popups = {.narrowButtons = false, .boardSpread = 132},
};

constexpr Point kCustomerPlace{153 - 44, 130};
constexpr std::array<Point, 2> kBalloons{{{897, 482}, {417, 482}}};
// clang-format off
constexpr std::array<Point, kShelfToys> kToyPlaces{{
    {414, 690}, {495, 690}, {570, 690}, {731, 691}, {819, 691}, {906, 691},
    {390, 551}, {464, 551}, {542, 551}, {743, 550}, {816, 550}, {894, 550},
    {369, 401}, {448, 401}, {531, 401}, {760, 394}, {847, 394}, {939, 394},
}};
// clang-format on
constexpr std::array<int, kToysOfAKind> kSlotZs{1, 3, 5};
// A dropped toy lies between the back of the box, at 1, and its front, at 11. A carried toy, at
// 12, passes in front of both.
constexpr int kBoxedZ = 10;
constexpr int kBoxFrontZ = 11;
constexpr int kCarriedZ = 12;

constexpr Point kBoxPlace{612, 120};
constexpr Point kBoxAway{612, -120};

constexpr std::array kDelights{"amazing.mp3", "beautiful.mp3", "favourite one.mp3", "i loved it.mp3", "its so cute.mp3",
                               "lovely.mp3",  "superb.mp3",    "too good.mp3",      "wonderful.mp3"};
constexpr std::array kOpeningsForAGirl{"give her what she wants.mp3", "give the toys which she wants.mp3"};

// The box comes and goes by a hop above its place.
Action hopTo(Point end, float seconds = 0.3f) {
  // Takes 0.8 s by default: 0.5 s for the jump and 0.3 s for the move to its end. openBox and
  // boxclose time their other steps by this.
  return sequence(jumpTo(0.5f, {612, 170}, 10, 1), moveTo(seconds, end));
}

}  // namespace

phase_toyview2::phase_toyview2() : MiniGame(kFrame) {}

void phase_toyview2::CreateAll() {
  createSprite(this, "coldrinkview2_bg.png", kParked);
  hint_toyview2 = addAt<HintAnimation>(kOverlayZ);
  par_toyview2 = addAt<ParticleSetup>(kOverlayZ);
  createRoom();
  customer = Customer::create(*this, *this, {.boyPlace = kCustomerPlace, .girlPlace = kCustomerPlace});
  createShelf();
  bubble = createSprite(this, "phasetoyview_Pop_up.png", {240 - 44, 550});
  bubble->setScale(0);
  bubbleItem = createSprite(bubble, "phasetoyview_popupitem1.png", {70, 70});
  createBox();
  // One request from each shelf, top to bottom: on the second, 2 * 1 + 1 or 2 gives 3 or 4, a
  // panda or a robot, the two kinds that stand there.
  for (int shelf = 0; int& kind : wantedKind) kind = 2 * shelf++ + randomInt(1, 2);
  scheduleOnce(&phase_toyview2::bubblecreate, 0.5f);
  // The hint shows only after bubblecreate has set awaitsToy and the bubble's tag.
  scheduleOnce(&phase_toyview2::hintcreate, 0.5f);
}

void phase_toyview2::createRoom() {
  background = createSprite(this, "toyview2_Background.png", kWindowCentre);
  for (int number = 1; const Point place : kBalloons) {
    const float left = randomReal(3, 3.5f);
    const float right = randomReal(3, 3.5f);
    createBalloon(this, number++, place)->run(forever(sequence(rotateTo(left, -20), rotateTo(right, 20))));
  }
  createSprite(this, "toyview2_BgObject.png", {140, 412});
  createSprite(this, "toyview2_Counter.png", {647, 430});
}

// Place and z are kept, because onTouchesEnded needs them to put a toy back. Neighbours of a kind
// rise from left to right: toy 4 has slot 4 % 3 = 1 and z 3. The tag holds the kind, to be
// compared with the request.
void phase_toyview2::createShelf() {
  for (int i = 0; i < kShelfToys; ++i) {
    const ToyKind kind = kindOfShelfToy(i);
    ShelfToy& toy = shelfToys[i];
    toy.toyPos = kToyPlaces[i];
    toy.toyZ = kSlotZs[i % kToysOfAKind];
    toy.toyShadow = createSprite(this, toyShadowFile(kind), toy.toyPos + Point{5, 0});
    toy.toySprite = createSprite(this, toyFile(kind), toy.toyPos, toy.toyZ);
    toy.toySprite->setTag(kind);
  }
}

// The parts wait below the window, while the shadow already stands at the box's place, unseen.
void phase_toyview2::createBox() {
  boxShadow = createSprite(this, "toyview2_boxshadow.png", kBoxPlace);
  boxShadow->setOpacity(kClear);
  boxBack = createSprite(this, "toyview2_01_box1.png", kBoxAway, 1);
  boxFront = createSprite(this, "toyview2_01_box2.png", kBoxAway, kBoxFrontZ);
  boxLid = createSprite(this, "toyview2_01_box3.png", kBoxAway, kBoxFrontZ);
}

void phase_toyview2::Start_Vocal() {
  customer->silence();
  audio().play(customer->isBoy() ? "give the toys which he wants.mp3" : randomOf(kOpeningsForAGirl));
}

// requestNo moves on as the request is read, so it then holds how many have been made, which
// boxclose compares with the total. The item's tag tells the hint and the drop which kind is
// wanted.
void phase_toyview2::bubblecreate() {
  const int kind = wantedKind[requestNo++];
  awaitsToy = true;
  bubbleItem->setPicture(numbered("phasetoyview_popupitem", kind));
  bubbleItem->setTag(kind);
  audio().play("think pop up.mp3");
  bubble->stopActions();
  bubble->setScale(0);
  bubble->run(sequence(scaleTo(0.3f, 1), scaleTo(0.1f, 0.95f, 1), scaleTo(0.1f, 1, 0.95f), scaleTo(0.3f, 1)));
  openBox();
}

// Back and front land after 0.8 s, when the shadow appears. The lid's last move is 0.1 s shorter,
// so it lands at 0.7 s and then lifts off and fades.
void phase_toyview2::openBox() {
  for (Picture* part : {boxBack, boxFront}) part->run(hopTo(kBoxPlace));
  boxLid->run(sequence(hopTo(kBoxPlace, 0.2f), together(moveTo(0.2f, {612, 250}), fadeOut(0.3f))));
  run(sequence(delay(0.7f), KxSoundAction::create("tool entry.mp3", 0.31f),
               KxSoundAction::create("Box Open.mp3", 0.39f)));
  boxShadow->run(sequence(delay(0.8f), fadeIn(0)));
}

void phase_toyview2::hintcreate() {
  if (!awaitsToy) return;
  // Any of the three toys of the wanted kind will do: for kind 3 the first index is (3 - 1) * 3 =
  // 6, and the choice falls on 6 to 8.
  const ShelfToy& toy = shelfToys[(bubbleItem->tag() - 1) * kToysOfAKind + randomBelow(kToysOfAKind)];
  hint_toyview2->ShowArrowHint(toy.toyPos + Point{0, 50}, 0, 1, Bob::Down);
}

void phase_toyview2::onTouchesBegan(const Touch& touch) {
  for (ShelfToy& toy : shelfToys) {
    // The loop goes on after a hit, so where toys of a kind overlap, pickedToy ends up as the
    // later one, which has the higher z.
    if (isTouched(toy.toySprite, touch)) pick(toy);
  }
  if (isTouched(customer, touch) && !isBusy(bubble)) {
    bubble->run(sequence(scaleTo(0.2f, 1, 0.9f), scaleTo(0.2f, 0.9f, 1), scaleTo(0.2f, 1, 0.9f), scaleTo(0.2f, 1)));
  } else {
    tapBackButton(touch);
  }
}

// The spoken prompt comes once in a game. If praiseLock can't be taken, promptDone stays false and
// a later pick tries again.
void phase_toyview2::pick(ShelfToy& toy) {
  TapSound();
  unschedule(&phase_toyview2::hintcreate);
  hint_toyview2->HideHint();
  if (!promptDone && praiseLock.take()) {
    promptDone = true;
    customer->silence();
    audio().play("put the toys into box.mp3");
  }
  pickedToy = &toy;
  isDragging = true;
}

// The drop happens during the move, without a lift, as soon as the wanted toy meets the front of
// the box. A toy of another kind just stays in hand.
void phase_toyview2::onTouchesMoved(const Touch& touch) {
  if (!isDragging) return;
  backButton->setVisible(false);
  Picture* toy = pickedToy->toySprite;
  toy->setZ(kCarriedZ);
  toy->setPosition(besideNode(toy, touch));
  pickedToy->toyShadow->setVisible(false);
  if (awaitsToy && toy->tag() == bubbleItem->tag() && toy->box().intersects(boxFront->box())) dropIntoBox();
}

// Returns a toy that missed the box to its shelf place. After a drop isDragging is already false,
// so the boxed toy is left alone.
void phase_toyview2::onTouchesEnded(const Touch&) {
  backButton->setVisible(true);
  if (!isDragging) return;
  isDragging = false;
  scheduleOnce(&phase_toyview2::hintcreate, 1);
  pickedToy->toySprite->setZ(pickedToy->toyZ);
  pickedToy->toySprite->setPosition(pickedToy->toyPos);
  pickedToy->toyShadow->setVisible(true);
}

// Ending the drag here is what keeps the coming lift from moving the toy back to the shelf. Touch
// is off from now until boxclose or viewComplete sets a new hold.
void phase_toyview2::dropIntoBox() {
  awaitsToy = false;
  isDragging = false;
  backButton->setVisible(true);
  audio().play("Put Sound.mp3");
  Picture* toy = pickedToy->toySprite;
  toy->setZ(kBoxedZ);
  toy->setOpacity(kOccupied);
  toy->setScale(0.8f);
  toy->run(jumpTo(0.2f, {606, 121}, 10, 1));
  scheduleOnce(&phase_toyview2::appre, 0.2f);
  scheduleOnce(&phase_toyview2::boxclose, 0.5f);
  Touch_Disable();
}

void phase_toyview2::appre() {
  customer->cheerSoon();
  par_toyview2->ResetParticle(Burst::ToolComplete, {614, 136}, 0.1f, true);
  customer->silence();
  if (praiseLock.take()) audio().play(randomOf(kDelights));
}

void phase_toyview2::boxclose() {
  // After a quick drop the box is still opening.
  for (Picture* part : {boxBack, boxFront, boxLid, boxShadow}) part->stopActions();
  run(sequence(delay(0.1f), KxSoundAction::create("tool exit.mp3", 0.42f),
               KxSoundAction::create("Box Close.mp3", 0.26f)));
  // The lid takes 0.2 s to settle on the box; the other parts wait as long, so they all leave
  // together.
  boxLid->run(sequence(together(moveTo(0.2f, kBoxPlace), fadeIn(0.2f)), hopTo(kBoxAway)));
  for (Picture* part : {boxBack, boxFront}) part->run(sequence(delay(0.2f), hopTo(kBoxAway)));
  // Scaled to nothing before the hop, so the toy is gone from view as the box starts to leave.
  pickedToy->toySprite->run(sequence(delay(0.2f), scaleTo(0, 0), hopTo({612, -115})));
  boxShadow->run(sequence(delay(0.2f), fadeOut(0)));
  // The count already includes the toy just boxed, so equality means that no request is left.
  if (requestNo == std::ssize(wantedKind)) return scheduleOnce(&phase_toyview2::viewComplete, 1.2f);
  // Closing lasts 0.2 + 0.8 = 1 s, so the box is away before the next request brings it back at
  // 1.2 s.
  scheduleOnce(&phase_toyview2::bubblecreate, 1.2f);
  scheduleOnce(&phase_toyview2::hintcreate, 2);
  holdInputFor(0.7f);
}

// After the last toy boxclose returns before its own holdInputFor, so the hold is set here
// instead.
void phase_toyview2::viewComplete() {
  holdInputFor(0);
  customer->silence();
  audio().play("thanks for your help.mp3");
  par_toyview2->ResetParticle(Burst::PhaseComplete, kWindowCentre, 0.1f, true);
  showCompletionBoard();
}
