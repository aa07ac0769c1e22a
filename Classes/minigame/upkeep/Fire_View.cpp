/*
 * Runs a drag game in which items go from a panel to their places on a wall. A touch on a panel
 * icon hides it and shows the one shared drag sprite. Moving that over the item's place holder
 * calls putInPlace, while lifting the finger earlier sends it back. selectedItem is set only while
 * an item is in hand. Each placement schedules LevelComplete, which ends the scene once no holder
 * is left open.
 */
#include "Classes/minigame/upkeep/Fire_View.h"

#include "Classes/minigame/Praise.h"
#include "Classes/shell/TextTable.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "FireView",
    .back = {.z = 5},
    .boardDelay = 3,
    .popups = {.narrowQuitBoard = true},
};

struct Fixture {
  std::string_view picture;
  Point place;
};
constexpr std::array kFixtures{
    Fixture{"Fireview_Alarm.png", {787, 711}},         Fixture{"FireView_Ladder.png", {100, 402}},
    Fixture{"FireView_Cupboard.png", {631, 436}},      Fixture{"FireviewBoard.png", {313, 455}},
    Fixture{"FireViewNoburningBoard.png", {304, 676}},
};

// The icon and tick lie in the panel, placePos on the wall. A row's index is also the index in
// items, so the two must keep the same order.
struct ItemLayout {
  Point icon, tick, placePos;
};
constexpr std::array<ItemLayout, 4> kItems{{
    {{929, 603}, {935, 591}, {290, 232}},
    {{930, 469}, {925, 472}, {312, 475}},
    {{935, 360}, {932, 357}, {239, 682}},
    {{932, 238}, {921, 230}, {625, 512}},
}};

constexpr Point kAboveFinger{0, 70};
// Shared by the flight back and the icon's wait, so the icon reappears as the sprite arrives.
constexpr float kReturnSeconds = 0.2f;

}  // namespace

Fire_View::Fire_View() : MiniGame(kFrame) {}

void Fire_View::CreateAll() {
  Fire_prtcl = addAt<ParticleSetup>(kOverlayZ);
  createWall();
  createPanel();
  // Relies on createWall having filled in the item's picture.
  dragItem = createNarrowSprite(this, items[0].picture, {187, 457}, 30);
  dragItem->setVisible(false);
}

void Fire_View::createWall() {
  background = createSprite(this, "Fire_Background.png", kWindowCentre);
  createNarrowSprite(this, "Fireview_Bucket.png", {803, 172}, 1);
  cylinderShadow = createNarrowSprite(this, "Fireview_Cillynder_Shadow.png", {337, 225}, 1);
  for (const Fixture& fixture : kFixtures) createNarrowSprite(this, fixture.picture, fixture.place, 1);
  for (int i = 0; i < std::ssize(items); ++i) {
    items[i].picture = numbered("FireUseHint", i + 1);
    items[i].placeHolder = createNarrowSprite(this, numbered("FireViewHint", i + 1), kItems[i].placePos, 2);
  }
  createNarrowSprite(this, "FireView_Door.png", {600, 450}, 3);
  createSignText("NO SMOKING", 17, {312, 391});
  createSignText("NO BURNING", 23, {337, 678})->setColour(kBlack);
}

Label* Fire_View::createSignText(const std::string& key, float fontSize, Point place) {
  auto* label = addAt<Label>(2, QivMultiLanguageString(key), "CooperBlackStd.ttf", fontSize);
  label->setPosition(place);
  label->setScaleX(BTN_ScaleX);
  return label;
}

void Fire_View::createPanel() {
  createNarrowSprite(this, "FirePanel.png", {934, 415}, 2);
  for (int i = 0; i < std::ssize(items); ++i) {
    items[i].panelIcon = createNarrowSprite(this, numbered("FireViewPanelIcon", i + 1), kItems[i].icon, 3);
    items[i].rightTick = createNarrowSprite(this, "FireRight_Arrow.png", kItems[i].tick, 3);
    items[i].rightTick->setVisible(false);
  }
}

void Fire_View::Start_Vocal() { say("I brought Some Fire Quipments,Let's place it on the right places.mp3"); }

void Fire_View::onTouchesBegan(const Touch& touch) {
  for (Item& item : items) {
    // The sprite stays visible during its flight back, so nothing can be picked until it is
    // hidden. After a pick, the same test skips the remaining items of this loop.
    if (dragItem->isVisible() || item.rightTick->isVisible() || !isTouched(item.panelIcon, touch)) continue;
    TapSound();
    selectedItem = &item;
    item.panelIcon->setVisible(false);
    dragItem->setVisible(true);
    dragItem->setPosition(item.panelIcon->position());
    dragItem->setPicture(item.picture);
  }
  tapBackButton(touch);
}

void Fire_View::onTouchesMoved(const Touch& touch) {
  if (!selectedItem) return;
  backButton->setVisible(false);
  dragItem->setPosition(besideNode(dragItem, touch) + kAboveFinger);
  // No release is needed: it is enough that the sprite's box reaches the holder's position.
  // putInPlace clears selectedItem, so later moves of the same touch do nothing.
  if (dragItem->box().contains(selectedItem->placeHolder->position())) putInPlace(*selectedItem);
}

void Fire_View::onTouchesEnded(const Touch&) {
  backButton->setVisible(true);
  if (!selectedItem) return;
  // The shadow plays no part in the drag; it only serves to space out the sound.
  if (claim(cylinderShadow, 0.5f)) audio().play("Object back.mp3");
  dragItem->run(sequence(moveTo(kReturnSeconds, selectedItem->panelIcon->position()), hide()));
  selectedItem->panelIcon->run(sequence(delay(kReturnSeconds), show()));
  selectedItem = nullptr;
}

void Fire_View::putInPlace(Item& item) {
  Fire_prtcl->ResetParticle(Burst::ToolComplete, item.placeHolder->position(), 0.2f, false);
  audio().play("Put Sound.mp3");
  dragItem->setVisible(false);
  // The opacity doubles as state: LevelComplete takes a holder that is still tappable as empty.
  item.placeHolder->setOpacity(kOccupied);
  item.placeHolder->setTexture(item.picture);
  item.panelIcon->setVisible(true);
  item.rightTick->setVisible(true);
  selectedItem = nullptr;
  Appreciation();
  scheduleOnce(&Fire_View::LevelComplete, 0);
}

void Fire_View::Appreciation() { interruptWith(randomOf(kSevenPraises)); }

void Fire_View::LevelComplete() {
  // Comes before the test because an item is placed with the finger still down, when the drag has
  // hidden the button.
  backButton->setVisible(true);
  if (std::ranges::any_of(items, isTappable, &Item::placeHolder)) return;
  // Keeps the praise begun in putInPlace from running into the closing line.
  audio().stop(voiceId);
  audio().play("Wow Everything is arranged now.mp3");
  Fire_prtcl->ResetParticle(Burst::PhaseComplete, {}, 0.5f, true);
  showCompletionBoard();
}
