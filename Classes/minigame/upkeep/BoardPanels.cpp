/*
 * Runs the two side panels, one with pages of category buttons and one with pages of item thumbs.
 * The pictures all exist beforehand; a page is shown by scaling them to 0 and growing those within
 * the page's first and last number. A category tap goes through beginCategory, which resets the
 * selection and redraws the thumbs, while a thumb tap is handed to chooseItem. The range must be
 * worked out before its pictures grow.
 */
#include <utility>

#include "Classes/minigame/upkeep/BoardView.h"

using namespace sign;

namespace {

constexpr std::uint8_t kDimmed = 150;
constexpr int kButtonsPerPage = 3;
constexpr int kGrowTag = 1;

void growIn(Picture* picture) { picture->run(backOut(scaleTo(0.5f, BTN_ScaleX, 1)), kGrowTag); }

void enableArrow(Picture* arrow, bool enabled) { arrow->setOpacity(enabled ? kTappable : kDimmed); }

bool isPressed(const Picture* picture, const Touch& touch) { return picture->isShown() && isTouched(picture, touch); }

bool tapArrow(Picture* arrow, const Touch& touch) {
  if (!isTouched(arrow, touch) || !isTappable(arrow) || !claim(arrow, 1)) return false;
  TapSound();
  ScaleInOutEffectOnce(arrow);
  return true;
}

// Returns whether either arrow took the touch.
bool turnPage(int& page, Picture* up, Picture* down, const Touch& touch) {
  // Down gives 1, up gives -1, neither gives 0. The limits are kept by the arrows, which are
  // dimmed at the first and last page.
  const int step = tapArrow(down, touch) ? 1 : tapArrow(up, touch) ? -1 : 0;
  page += step;
  return step != 0;
}

}  // namespace

void BoardView::tapSubPanel(const Touch& touch) {
  // The page number changes at once, but firstSubItem and lastSubItem follow half a second later,
  // so until then taps still go by the old page.
  if (turnPage(subPanelPage, subPanelUpArrow, subPanelDownArrow, touch)) scheduleOnce(&BoardView::ShowSubPanel, 0.5f);
  for (int item = firstSubItem; item <= lastSubItem; ++item) {
    if (isPressed(subPanelThumbs[currentCategory][item], touch)) chooseItem(item);
  }
}

void BoardView::tapMainPanel(const Touch& touch) {
  if (turnPage(mainPanelPage, mainPanelUpArrow, mainPanelDownArrow, touch)) {
    scheduleOnce(&BoardView::MainPanelUpDownManageMethod, 0.5f);
  }
  for (int category = firstMainButton; category <= lastMainButton; ++category) {
    const Picture* button = mainPanelButtons[category];
    if (isPressed(button, touch) && !isBusy(button)) selectCategory(category);
  }
}

void BoardView::selectCategory(int category) {
  for (int other = kTitle; other <= kLastCategory; ++other) {
    mainPanelButtons[other]->finishAction(kPulseTag);
    // Also ends the endless delay of the former selection, which frees its button to be tapped
    // again.
    mainPanelButtons[other]->stopActions();
  }
  markButton(category);
  TapSound();
  ScaleInOutEffectOnce(mainPanelButtons[category]);
  mainPanelButtons[category]->run(forever(delay(1)));  // busy for as long as it is the selected one
  beginCategory(category);
  scheduleOnce(&BoardView::Entry_Sound, 0.2f);
}

void BoardView::markButton(int category) {
  for (int other = kTitle; other <= kLastCategory; ++other) {
    mainPanelButtons[other]->setPicture(other == category ? "BV_Button_Selected.png" : kPlainButton);
  }
}

void BoardView::beginCategory(int category) {
  // Without this, a sticker still in hand could be dropped as an item of the new category, since
  // putOnBoards goes by currentCategory.
  letGoOfSticker();
  currentCategory = category;
  subPanelPage = 1;
  // Item numbers start over in each category. Without the reset, item 2 would be refused as
  // already chosen if item 2 was picked in the last one.
  selectedItem = kNoItem;
  ShowSubPanel();
}

void BoardView::Entry_Sound() {
  // Start_Vocal speaks the stand's prompt, so it is left out here. The others are marked on first
  // use and stay silent afterwards.
  if (currentCategory == kStand || std::exchange(promptPlayed[currentCategory], true)) return;
  interruptWith(categoryOf(currentCategory).prompt);
}

void BoardView::ShowSubPanel() {
  if (smallBoard->isShown()) {
    subPanelLayer->stopActions();
    audio().play("Panel Entry.mp3");
    subPanelLayer->run(moveTo(0.5f, {0, 0}));
  }
  for (int category = kStand; category <= kLastCategory; ++category) {
    for (int item = 1; item <= kMostItems; ++item) {
      Picture* thumb = subPanelThumbs[category][item];
      thumb->stopActions();
      thumb->setScale(0);
      thumb->setRotation(0);
    }
  }
  NextPreviousManageMethod();
  for (int item = firstSubItem; item <= lastSubItem; ++item) growIn(subPanelThumbs[currentCategory][item]);
  if (currentCategory == kStickers && subPanelPage == 1) {
    Bv_hint->OneWayHintAnimation(1, {720, 557}, {460, 311}, 2);
  } else {
    Bv_hint->HideHint();
  }
}

// With 8 discounts at 3 a page, page 3 runs from 7 to min(9, 8) = 8, and as 8 < 8 fails, the down
// arrow is dimmed.
void BoardView::NextPreviousManageMethod() {
  const Category& category = categoryOf(currentCategory);
  firstSubItem = (subPanelPage - 1) * category.perPage + 1;
  lastSubItem = std::min(subPanelPage * category.perPage, category.items);
  enableArrow(subPanelUpArrow, subPanelPage > 1);
  enableArrow(subPanelDownArrow, lastSubItem < category.items);
}

// Page 2 runs from 2 + 3 = 5 to 7, the last category, so down is dimmed. Only tagged actions are
// stopped, which leaves the selected button its busy delay while its page is away.
void BoardView::MainPanelUpDownManageMethod() {
  firstMainButton = kTitle + (mainPanelPage - 1) * kButtonsPerPage;
  lastMainButton = firstMainButton + kButtonsPerPage - 1;
  enableArrow(mainPanelUpArrow, mainPanelPage > 1);
  enableArrow(mainPanelDownArrow, lastMainButton < kLastCategory);
  for (int category = kStand; category <= kLastCategory; ++category) {
    // Either would bring a hidden button back, on top of the other page's.
    for (const int tag : {kPulseTag, kGrowTag}) mainPanelButtons[category]->stopActions(tag);
    mainPanelButtons[category]->setScale(0);
  }
  for (int category = firstMainButton; category <= lastMainButton; ++category) growIn(mainPanelButtons[category]);
}

// At full size, so that a choice made while the page grows in leaves none of them too small to tap.
void BoardView::settleThumbs() {
  for (int item = firstSubItem; item <= lastSubItem; ++item) {
    Picture* thumb = subPanelThumbs[currentCategory][item];
    // Ends the rocking of the previous choice too. A stopped action leaves the thumb as it stood,
    // hence the resets that follow.
    thumb->stopActions();
    thumb->setScale(BTN_ScaleX, 1);
    thumb->setRotation(0);
  }
}
