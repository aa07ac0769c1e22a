/*
 * Handles the fingers in the game of pairs: a touch picks a good or replays the cartoon, a move
 * drags a copy, and the basket takes a wanted good as soon as the copy reaches its mouth, without
 * a release. selectedObject links the handlers: pickGood sets it, and dropIntoBasket or
 * putSelectedBack clears it. Which goods are wanted is read from the tags of the slot pictures.
 */
#include "Classes/minigame/Dragging.h"
#include "Classes/minigame/household/Phase_setview2.h"

namespace {

constexpr float kPickSeconds = 0.3f;  // on the background: until they are over, nothing is picked or let go
constexpr Point kAboveFinger{0, 50};
constexpr Point kAboveBasket{270, 189};
constexpr Rect kBasketMouth{196, 168, 130, 50};
constexpr int kDeliveredGoodTag = 1000000;
constexpr int kFilledSlotTag = 10000;

}  // namespace

void Phase_setview2::onTouchesBegan(const Touch& touch) {
  if (cartoonOpen) return;
  // The count stays at kPair from the last delivery until reset, so between two requests nothing
  // is picked or replayed.
  if (rightDrops < kPair && (pickGood(touch) || replayCartoon(touch))) return;
  tapBackButton(touch);
}

bool Phase_setview2::pickGood(const Touch& touch) {
  const auto good = std::ranges::find_if(table.goods, [&](const TableGood& each) { return each.isPressed(touch); });
  // The claim comes second, so a touch that hits no good doesn't use up the waiting time.
  if (good == table.goods.end() || !claim(background, kPickSeconds)) return false;
  // A release within 0.3 s of the pick is refused in onTouchesEnded and leaves its good selected.
  // The next pick returns that one first.
  if (selectedObject) putSelectedBack();
  hint_setview2->HideArrowHint();
  TapSound();
  selectedObject = &*good;
  heldCopy()->setTag(good->objectKind);
  if (slotFor(good->objectKind)) hint_setview2->OneWayHintAnimation(0.2f, good->place(), kAboveBasket, 1);
  return true;
}

bool Phase_setview2::replayCartoon(const Touch& touch) {
  const bool onThought = thinkPopup->isVisible() && isTouched(thinkPopup, touch);
  const bool onCustomer = isTappable(customer) && isTouched(customer, touch);
  if (!need || !(onThought || onCustomer)) return false;
  if (selectedObject) {
    putSelectedBack();
    hintAgain();
  }
  audio().play("think pop up.mp3");
  showThought(false);
  funanimationApply();
  return true;
}

void Phase_setview2::onTouchesMoved(const Touch& touch) {
  if (!selectedObject) return;
  backButton->setVisible(false);
  selectedObject->setOnTable(false);
  Picture* copy = heldCopy();
  copy->setPicture(selectedObject->copyFile());
  copy->setVisible(true);
  followFinger(copy, touch, kAboveFinger);
  const Slot* slot = slotFor(selectedObject->objectKind);
  // A good that isn't wanted has no slot and can cross the basket without effect. After a drop
  // selectedObject is null, so further moves of the same finger do nothing.
  if (slot && copy->box().intersects(kBasketMouth)) dropIntoBasket(*slot);
}

void Phase_setview2::dropIntoBasket(const Slot& slot) {
  backButton->setVisible(true);
  selectedObject->tableObject->setTag(kDeliveredGoodTag);
  selectedObject = nullptr;
  customer->cheerSoon();
  hint_setview2->HideHint();
  audio().play("Put Sound.mp3");
  appre();
  par_setview2->ResetParticle(Burst::ToolComplete, kBasket, 0.1f, true);
  slot.slotPicture->setVisible(true);
  // No longer the number of a kind, so slotFor stops finding this slot and a second good of the
  // same kind is not accepted.
  slot.slotPicture->setTag(kFilledSlotTag);
  slot.questionMark->setVisible(false);

  Picture* copy = heldCopy();
  copy->setZ(4);  // behind the basket's front
  copy->setScale(0.6f);
  glide(copy, moveTo(0.2f, {static_cast<float>(randomInt(220, 332)), static_cast<float>(randomInt(132, 148))}));
  ++rightDrops == kPair ? finishRequest() : hintAgain();
}

void Phase_setview2::onTouchesEnded(const Touch&) {
  backButton->setVisible(true);
  if (!selectedObject || !claim(background, kPickSeconds)) return;
  putSelectedBack();
  hintAgain();
  audio().play("Object back.mp3");
}

void Phase_setview2::putSelectedBack() {
  hint_setview2->HideHint();
  heldCopy()->setVisible(false);
  selectedObject->setOnTable(true);
  selectedObject = nullptr;
}

// Before the first cartoon there is nothing to point at, and the first hint keeps its time.
void Phase_setview2::hintAgain() {
  if (!need) return;
  // The first hint may still be waiting; without this it would come again on top of the one shown
  // now.
  unschedule(&Phase_setview2::Show_Hint);
  Show_Hint();
}

void Phase_setview2::appre() {
  if (!praiseLock.take()) return;
  customer->silence();
  audio().play(randomOf(kTenPraises));
}

const Phase_setview2::Slot* Phase_setview2::slotFor(GoodKind kind) const {
  // Until delivery the hidden slot picture carries the number of the wanted kind as its tag. Null
  // means that the kind isn't wanted, or not any more.
  const auto slot = std::ranges::find(slots, kind, [](const Slot& each) { return each.slotPicture->tag(); });
  return slot == slots.end() ? nullptr : &*slot;
}
