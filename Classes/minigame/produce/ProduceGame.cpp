/*
 * Maps slot numbers to kinds and places, builds the shelf wall, and runs the picture that follows
 * a finger. A scene has to call createRoom and createWall before it fills shelves or takes
 * touches, since these make the pick clock and the panels. A drag goes from takeFromShelf to
 * beginDrag, then through carry at the moves, and ends in sendBack if the item found no place.
 */
#include "Classes/minigame/produce/ProduceGame.h"

#include "Classes/minigame/Dragging.h"

namespace {

// Must stay ascending for the binary search in slotKind, and keep the order of the rows in
// kSlotPlaces.
constexpr std::array kLastSlotOfKind{4, 9, 14, 20, 24, 28, 32, 38, 42, 46, 50, 56};
constexpr std::array<Point, 56> kSlotPlaces{{
    {769, 649}, {830, 653}, {776, 628}, {833, 628},                          // apples
    {685, 640}, {653, 636}, {621, 638}, {587, 640}, {554, 637},              // carrots
    {370, 394}, {399, 392}, {432, 392}, {464, 392}, {499, 392},              // bananas
    {380, 528}, {429, 528}, {491, 530}, {357, 510}, {411, 512}, {473, 511},  // oranges
    {775, 528}, {840, 521}, {765, 500}, {831, 495},                          // grapes
    {230, 396}, {281, 403}, {219, 372}, {279, 375},                          // broccoli
    {365, 641}, {403, 634}, {443, 634}, {488, 634},                          // corn
    {564, 523}, {622, 526}, {683, 523}, {560, 506}, {618, 508}, {682, 508},  // strawberries
    {591, 397}, {681, 392}, {561, 367}, {649, 364},                          // watermelon
    {230, 521}, {297, 522}, {196, 515}, {267, 512},                          // pineapples
    {767, 393}, {834, 393}, {767, 367}, {835, 367},                          // aubergines
    {208, 661}, {251, 661}, {296, 661}, {197, 631}, {241, 631}, {288, 631},  // pears
}};
constexpr std::array<Point, 3> kTrays{{{524, 643}, {524, 509}, {524, 381}}};
constexpr Point kAboveFinger{0, 100};
constexpr float kReturnSeconds = 0.2f;

}  // namespace

int ProduceGame::slotKind(int slot) {
  // The first entry that is not below `slot` gives the kind: slot 9 stops at index 1 and is kind
  // 2, slot 10 at index 2 and is kind 3.
  return 1 + static_cast<int>(std::ranges::lower_bound(kLastSlotOfKind, slot) - kLastSlotOfKind.begin());
}

Point ProduceGame::slotPos(int slot) { return kSlotPlaces[slot - 1]; }

void ProduceGame::createRoom() {
  background = createSprite(mainLayer, "Veg_Background.png", kWindowCentre);
  pickClock = createSprite(mainLayer, "Veg_Object.png", {981, 294});
}

void ProduceGame::createWall(int trayFrontZ) {
  createSprite(mainLayer, "Veg_Counter.png", {538, 387}, 1);
  for (const Point place : kTrays) createSprite(mainLayer, "Veg_Basket.png", place, 2);
  for (int kind = 1; kind <= kKinds; ++kind) panelLayer[kind] = mainLayer->addAt<Layer>(2);
  for (const Point place : kTrays) createSprite(mainLayer, "Veg_Basket_Up.png", place, trayFrontZ);
}

void ProduceGame::createDragCopy() {
  dragCopy = createSprite(mainLayer, "Veg_Move1.png", {500, 150}, kOverlayZ);
  dragCopy->setVisible(false);
}

Picture* ProduceGame::putOnShelf(std::string_view stem, int slot) {
  return createSprite(panelLayer[slotKind(slot)], numbered(stem, slotKind(slot)), slotPos(slot), 1);
}

bool ProduceGame::takeFromShelf(Picture* item, const Touch& touch) {
  // The claim comes last so that a touch that misses leaves the clock free. Once won, it makes the
  // other shelf items tried for the same touch fail.
  if (!item->isVisible() || !isTouched(item, touch) || !claim(pickClock, 0.02f)) return false;
  item->stopActions();  // after a quick tap it is still waiting to show again
  return true;
}

void ProduceGame::beginDrag(std::string_view stem, int slot, const Touch& touch) {
  TapSound();
  dragStart = besideNode(dragCopy, touch);
  dragCopy->setPicture(numbered(stem, slotKind(slot)));
}

void ProduceGame::carry(const Touch& touch) {
  followFinger(dragCopy, touch, kAboveFinger);
  dragCopy->setVisible(true);
}

void ProduceGame::sendBack(Picture* item) {
  // Locks the shelves for longer than the flight of 0.2 seconds. If the clock is already busy just
  // the sound is dropped, and the item still returns.
  if (claim(pickClock, 0.5f)) audio().play("Object back.mp3");
  glide(dragCopy, sequence(moveTo(kReturnSeconds, dragStart), hide()));
  item->run(sequence(delay(kReturnSeconds), show()));
}

void ProduceGame::pointAt(HintAnimation* hints, int slot) {
  hints->ShowArrowHint(slotPos(slot) + Point{0, 70}, 0, 2, Bob::Down);
}
