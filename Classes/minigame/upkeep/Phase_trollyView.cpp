/*
 * Sets out six loose objects and two rows of four slots, of which the first is already filled. A
 * press remembers the object in heldObject, a move shows dragCopy in its stead and tests the row's
 * next slot, and coming within reach fills that slot without waiting for the lift. A lift with an
 * object still held sends it home. Each row's filled is both the count of filled slots and the
 * index of the next one, so slots fill strictly in order, and the board follows once both rows are
 * full.
 */
#include "Classes/minigame/upkeep/Phase_trollyView.h"

#include "Classes/minigame/Dragging.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Phase_trollyView",
    .openingLineDelay = 0.5f,
    .inputOffFor = 3,
    .hidesPromotion = true,
    .back = {.narrow = false},
    .boardDelay = 1.1f,
    .popups = {.narrowButtons = false},
};

// The board's trees and balloons stand further out only to make up for the squeeze, as in the other squeezed games.
FrameSettings frameForScreen() {
  FrameSettings frame = kFrame;
  if (isIphone5) {
    frame.squeeze = {FrameSettings::Squeezed::SceneLayer, 0.85f, 1.2f};
    frame.popups.boardSpread = 132;
  }
  return frame;
}

constexpr std::array<Point, 6> startPlacePos{{{303, 532}, {687, 497}, {895, 512}, {145, 273}, {860, 144}, {698, 302}}};
constexpr float kReach = 50;  // of a slot, either way
constexpr float kHintPause = 0.4f;
constexpr float kLandingSeconds = 0.2f;

// The tags of the loose objects.
enum State { kLoose = 1, kPlaced };

// A free slot blinks unseen, behind the background, until an object of its kind is carried.
constexpr int kUnseenZ = -1;
constexpr int kFloorZ = 1;
constexpr int kFirstSlotZ = 10;

// The blinking runs from the start and never has to be switched on: showing a free slot is only a
// change of z.
void makeGhost(Picture* picture) {
  constexpr std::uint8_t kFaint = 150;
  picture->setOpacity(kFaint);
  picture->setZ(kUnseenZ);
  picture->run(forever(sequence(fadeOut(0.5f), fadeTo(0.5f, kFaint))));
}

void makeSolid(Picture* ghost, int z) {
  // The endless blink has to stop first, or it would go on changing the opacity. The slot turns
  // solid only after kLandingSeconds, when dragCopy has arrived and vanishes.
  ghost->stopActions();
  ghost->run(sequence(delay(kLandingSeconds), fadeIn(0)));
  ghost->setZ(z);
}

}  // namespace

Phase_trollyView::Phase_trollyView() : MiniGame(frameForScreen()) {}

void Phase_trollyView::CreateAll() {
  par_trolly = addAt<ParticleSetup>(kOverlayZ);
  hint_trolly = addAt<HintAnimation>(kOverlayZ);
  background = createSprite(this, "trollyView_Background.png", kWindowCentre);
  createSprite(this, "trollyview_baskethint.png", {417, 359});
  createSprite(this, "trollyview_trollyhint.png", {407, 98});
  createLooseObjects();
  createRows();
  dragCopy = createSprite(this, baskets.file, kWindowCentre, 20);
  dragCopy->setVisible(false);
  showindication();
}

void Phase_trollyView::createLooseObjects() {
  // Six different indices, so no two objects share a place: the first three go to the trolleys,
  // the last three to the baskets.
  const std::vector<int> startPlaceOf = dealDistinct(startPlacePos.size(), 0, startPlacePos.size() - 1);
  for (int i = 0; i < kLoosePerRow; ++i) {
    trolleys.loose[i].shadow = createSprite(this, trolleys.shadowFile, startPlacePos[startPlaceOf[i]]);
    baskets.loose[i].shadow = createSprite(this, baskets.shadowFile, startPlacePos[startPlaceOf[i + kLoosePerRow]]);
    for (Row* row : {&trolleys, &baskets}) {
      Standing& object = row->loose[i];
      object.picture = createSprite(this, row->file, object.shadow->position());
      object.picture->setTag(kLoose);
    }
  }
}

void Phase_trollyView::createRows() {
  baskets.slots[0].shadow = createSprite(this, baskets.shadowFile, baskets.slotPos[0], kFloorZ);
  for (int i = kSlots - 1; i >= 0; --i) {
    for (Row* row : {&trolleys, &baskets}) {
      row->slots[i].picture = createSprite(this, row->file, row->slotPos[i], kFirstSlotZ);
    }
    trolleys.slots[i].shadow = createSprite(this, trolleys.shadowFile, trolleys.slotPos[i], kFloorZ);
    // Slot 0 is left solid, as the example to continue; slots 3 to 1 become ghosts. The baskets
    // have no shadow there, so none is listed.
    if (i == 0) break;
    for (Picture* free : {trolleys.slots[i].picture, baskets.slots[i].picture, trolleys.slots[i].shadow}) {
      makeGhost(free);
    }
  }
}

void Phase_trollyView::Start_Vocal() { audio().play("Let's Arrange the Baskets and trollys.mp3"); }

void Phase_trollyView::showindication() {
  // Needed to end the loop below: with every object placed, no draw could find a loose one.
  if (isAllArranged()) return;
  const Picture* object = nullptr;
  do {
    // One draw covers both rows: 0 to 2 are trolleys, 3 to 5 baskets, so 4 means baskets.loose[1].
    const int draw = randomBelow(2 * kLoosePerRow);
    object = (draw < kLoosePerRow ? trolleys : baskets).loose[draw % kLoosePerRow].picture;
  } while (object->tag() != kLoose);
  hint_trolly->ShowArrowHint(object->position() + Point{0, 100}, 0, 0.1f, Bob::Down);
}

void Phase_trollyView::onTouchesBegan(const Touch& touch) {
  for (Row* row : {&trolleys, &baskets}) {
    for (const Standing& object : row->loose) {
      // The background is busy for 0.3 s after an object went back, and nothing can be picked up
      // in that time.
      if (object.picture->tag() != kLoose || !isTouched(object.picture, touch) || isBusy(background)) continue;
      unschedule(&Phase_trollyView::showindication);
      TapSound();
      hint_trolly->HideArrowHint();
      heldObject = Held{row, object};
    }
  }
  tapBackButton(touch);
}

void Phase_trollyView::onTouchesMoved(const Touch& touch) {
  if (!heldObject) return;
  backButton->setVisible(false);
  showHeldAtHome(false);
  dragCopy->setPicture(heldObject->row->file);
  dragCopy->setVisible(true);
  // The last landing faded the copy out, so it has to be made opaque again.
  dragCopy->setOpacity(kOpaque);
  followFinger(dragCopy, touch, {0, 30});
  Picture* slot = heldObject->row->nextSlot().picture;
  slot->setZ(kFloorZ);
  // The finger is measured, not the copy, which is drawn off it. For the basket slot at {421,
  // 421}, a finger at {460, 380} misses by 39 and 41 and fills it; one at {475, 421} misses by 54
  // and does not.
  const Point miss = besideNode(slot, touch) - slot->position();
  if (std::abs(miss.x) <= kReach && std::abs(miss.y) <= kReach) fillNextSlot();
}

void Phase_trollyView::onTouchesEnded(const Touch&) {
  backButton->setVisible(true);
  // After a landing nothing is held any more, so the lift leaves the filled slot alone.
  if (!heldObject) return;
  background->run(delay(0.3f));
  audio().play("Object back.mp3");
  scheduleOnce(&Phase_trollyView::showindication, kHintPause);
  showHeldAtHome(true);
  dragCopy->setVisible(false);
  heldObject->row->nextSlot().picture->setZ(kUnseenZ);
  heldObject.reset();
}

void Phase_trollyView::showHeldAtHome(bool shown) {
  heldObject->object.picture->setVisible(shown);
  heldObject->object.shadow->setVisible(shown);
}

void Phase_trollyView::fillNextSlot() {
  Row& row = *heldObject->row;
  const Standing& slot = row.nextSlot();
  backButton->setVisible(true);
  appre();
  audio().play("Put Sound.mp3");
  heldObject->object.picture->setTag(kPlaced);
  // From here on, further moves and the lift find nothing held, so the loose picture and its
  // shadow stay hidden.
  heldObject.reset();
  glide(dragCopy, sequence(moveTo(kLandingSeconds, slot.picture->position()), fadeOut(0)));
  // Each later object stands behind the one before: slots 1, 2 and 3 get z 8, 7 and 6, under slot
  // 0 at 10. This must come before filled is raised.
  makeSolid(slot.picture, kFirstSlotZ - 1 - row.filled);
  if (slot.shadow) makeSolid(slot.shadow, kFloorZ);
  par_trolly->ResetParticle(Burst::ToolComplete, slot.picture->position(), kLandingSeconds, true);
  ++row.filled;
  if (isAllArranged()) {
    scheduleOnce(&Phase_trollyView::viewCompletePar, 1);
  } else {
    scheduleOnce(&Phase_trollyView::showindication, kHintPause);
  }
}

void Phase_trollyView::appre() {
  if (praiseLock.take()) audio().play(randomOf(kTenPraises));
}

void Phase_trollyView::viewCompletePar() {
  audio().play("Wow Everything is arranged now.mp3");
  par_trolly->ResetParticle(Burst::PhaseComplete, {}, 0.1f, true);
  showCompletionBoard();
}
