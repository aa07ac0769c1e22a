/*
 * Applies a tapped choice to the boards and tracks how much of the sign is done. A tapped thumb
 * goes onto the boards at once, except for a sticker, which starts a drag that ends in a drop on
 * one or more slots. Both ways lead to celebrateChoice, which marks the current category done and
 * brings up the tick when all seven are.
 */
#include "Classes/minigame/Dragging.h"
#include "Classes/minigame/upkeep/BoardView.h"

using namespace sign;

namespace {

constexpr std::array kPraises{"Good Job.mp3", "Awesome.mp3", "Good Job.mp3", "Great Work.mp3",
                              "Nice.mp3",     "Superb.mp3",  "Well Done.mp3"};
constexpr Point kAboveFinger{0, 120};

}  // namespace

void BoardView::chooseItem(int item) {
  // A sticker may be picked again at once: each drop ends its drag, and the same one can go into
  // several slots.
  if (item == selectedItem && currentCategory != kStickers) return;
  selectedItem = item;
  settleThumbs();
  TapSound();
  Picture* thumb = subPanelThumbs[currentCategory][item];
  ScaleInOutEffectOnce(thumb);
  if (currentCategory == kStickers) {
    isDraggingSticker = true;
    dragSticker->setPicture(bigPicture(kStickers, item));
  } else {
    Change_Tex();
    thumb->run(forever(sequence(rotateTo(1, 5), rotateTo(1, -5))));
  }
}

void BoardView::Change_Tex() {
  // The big board has no entry for the stand, so putOnBoards would meet a null pointer there.
  if (currentCategory != kStand) return putOnBoards(currentCategory);
  smallBoardItems[kStand]->setPicture(bigPicture(kStand, selectedItem));
  celebrateChoice(smallBoardItems[kStand]->position());
}

// The entry says where, currentCategory says what: with sticker 5 dropped on slot 10, entry 10 of
// both boards shows item 5 of category 4.
void BoardView::putOnBoards(int entry) {
  bigBoardItems[entry]->setPicture(bigPicture(currentCategory, selectedItem));
  smallBoardItems[entry]->setPicture(smallPicture(currentCategory, selectedItem));
  celebrateChoice(bigBoardItems[entry]->position());
}

void BoardView::onTouchesMoved(const Touch& touch) {
  if (!isDraggingSticker) return;
  dragSticker->setVisible(true);
  followFinger(dragSticker, touch, kAboveFinger);
}

// A sticker that was only tapped stays picked, for the next touch that moves.
void BoardView::onTouchesEnded(const Touch& touch) {
  if (dragSticker->isVisible()) dropSticker(touch);
  scheduleOnce(&BoardView::ShowIndication, 0.8f);
}

// Every slot that the sticker covers takes it. Failing those, the one under the finger does: that is what the hint
// shows.
void BoardView::dropSticker(const Touch& touch) {
  letGoOfSticker();
  std::vector<int> covered, touched;
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
    // The sticker hangs from the scene and the slots from the big board's layer. Their positions
    // compare directly because the open layer rests at {0, 0} and full scale.
    if (dragSticker->box().contains(bigBoardItems[slot]->position())) covered.push_back(slot);
    if (isTouched(bigBoardItems[slot], touch)) touched.push_back(slot);
  }
  for (const int slot : covered.empty() ? touched : covered) {
    Bv_hint->HideHint();
    putOnBoards(slot);
  }
}

void BoardView::letGoOfSticker() {
  isDraggingSticker = false;
  dragSticker->setVisible(false);
}

void BoardView::celebrateChoice(Point place) {
  prtcl_BV->ResetParticle(Burst::ToolComplete, place, 0, true);
  audio().play("Put Sound.mp3");
  // The delay only keeps the background busy, which holds back further praise for 3 to 7 seconds.
  if (!isBusy(background)) {
    background->run(delay(randomReal(3, 7)));
    scheduleOnce(&BoardView::Appreciation, 0.2f);
  }
  categoryDone[currentCategory] = true;
  if (boardComplete || !std::all_of(categoryDone.begin() + kStand, categoryDone.end(), std::identity{})) return;
  boardComplete = true;
  // Drops praise that may have been scheduled just above; LevelComplete gives its own.
  unschedule(&BoardView::Appreciation);
  tickButton->setOpacity(kTappable);
}

void BoardView::Appreciation() { interruptWith(randomOf(kPraises)); }
