/*
 * Runs the arranging game with two kinds of drag. A copy from the counter is placed once it covers
 * its outline, and the sixth placing leads to the completion board; a good already on the shelves
 * can be dragged about but goes back on release. onTouchesBegan sets pickedPanel or pickedTable,
 * the moves follow whichever is set, and placing or releasing clears it. panelGoods runs parallel
 * to table.goods, so one index means the same good in both.
 */
#include "Classes/minigame/household/Phase_setview1.h"

#include "Classes/minigame/Dragging.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Phase_setview1",
    .backKeyDelay = 1,
    .inputOffFor = 3,
    .hidesPromotion = true,
    .squeeze = {FrameSettings::Squeezed::SceneLayer, 0.85f, 1.2f},
    .back = {.x = 61 - 88, .narrow = false, .pulses = false},
    .boardDelay = 2.5f,
    .popups = {.narrowButtons = false, .boardSpread = 88},
};

// One good of each band, which is a run of two kinds in the table's order, starts on the counter.
struct Band {
  int first, count;
  Point home;
};
// The first index and count follow from the numbers of places in kKinds: three plates and three
// showers make band 0 to 5, while two soaps and three cups make the band of five at 12. The counts
// must add up to the 36 goods, and the number of bands is also the number of goods to place.
constexpr std::array kBands{Band{0, 6, {85, 161}},   Band{6, 6, {250, 161}},  Band{12, 5, {419, 161}},
                            Band{17, 6, {592, 161}}, Band{23, 7, {748, 161}}, Band{30, 6, {904, 161}}};
constexpr std::array kPrompts{"Arrange the things.mp3", "Put the things on the proper places.mp3"};

constexpr int kPanelZ = 20;
constexpr int kRestingCopyZ = 50;
constexpr Point kAboveFinger{0, 70};
constexpr Point kAboveOutline{0, 70};

}  // namespace

Phase_setview1::Phase_setview1() : MiniGame(kFrame) {}

void Phase_setview1::CreateAll() {
  par_setview1 = addAt<ParticleSetup>(kOverlayZ);
  hint_setview1 = addAt<HintAnimation>(kOverlayZ);
  background = createSprite(this, "setview_ipadbg.png", kWindowCentre);
  createSprite(this, "setview_table.png", {622, 374});
  createSprite(this, "setview_Panel_2.png", {512, 147}, kPanelZ)->setScaleX(kFrame.squeeze.backgroundScale);
  createTable();
  // Needs the copies that createTable has made. The layout may still change afterwards, because
  // the place of an outline is worked out when it is asked for.
  randomShadowGenerate();
  table.ObjectRandomPositionSet();

  shopkeeperGirl = ShopGirl::create(*this, *this, ShopGirl::Idling::OneByOne, {-134, 185}, {0.5f, 0.5f});
  shopkeeperGirl->run(sequence(delay(2.2f), moveTo(0.3f, {114, 185})));
  shopkeeperGirl->idleAfter(1.5f);
  // The picture is a stand-by: onTouchesMoved puts in that of the picked good before the copy is
  // shown.
  dragCopy = createSprite(this, "setview1_book.png", {135, 527}, kRestingCopyZ);
  dragCopy->setVisible(false);
  audio().play(randomOf(kPrompts));
}

void Phase_setview1::createTable() {
  table.tableObjectCreate(*this, {.tableShiftX = 0, .shadowOffset = 3, .objectZ = 1});
  for (const TableGood& good : table.goods) {
    // The copies belong to the scene's layer and not to their kind's, so a layout doesn't move
    // them. Their position here doesn't matter, as the chosen ones get a new one before they show.
    Picture* shadow = createSprite(this, good.tableShadow->file(), good.objectPos, kPanelZ);
    Picture* object = createSprite(this, good.copyFile(), good.objectPos, kPanelZ);
    shadow->setVisible(false);
    object->setVisible(false);
    object->setTag(good.objectKind);
    good.tableShadow->setTag(good.objectKind);
    // Keeps the address of an element of table.goods, which is already complete at this point.
    panelGoods.push_back({&good, shadow, object});
  }
}

void Phase_setview1::randomShadowGenerate() {
  for (const Band& band : kBands) {
    PanelGood& copy = panelGoods[band.first + randomBelow(band.count)];
    copy.panelHome = band.home;
    copy.panelObject->setPosition(band.home);
    copy.panelObject->setVisible(true);
    copy.panelShadow->setPosition(band.home + Point{5, 0});
    copy.panelShadow->setVisible(true);
    // Hides the good alone and not through setOnTable, since its outline has to stay as the goal.
    copy.good->tableObject->setVisible(false);
  }
}

// Of goods that overlap, the last is picked. The background is the clock that holds picks back after a return.
void Phase_setview1::onTouchesBegan(const Touch& touch) {
  if (!isBusy(background)) {
    for (const TableGood& good : table.goods) {
      if (good.isPressed(touch)) pickFromTable(good);
    }
    for (const PanelGood& copy : panelGoods) {
      if (copy.panelObject->isVisible() && isTouched(copy.panelObject, touch)) pickFromPanel(copy);
    }
  }
  tapBackButton(touch);
}

void Phase_setview1::pickFromTable(const TableGood& good) {
  if (isTappable(shopkeeperGirl)) shopkeeperGirl->stopActions();
  // She counts as occupied for the whole look and the rest after it, so picks in quick succession
  // don't start the clip over and over.
  lookAtPick("Right", shopkeeperGirl->clipLength("Right") + shopkeeperGirl->clipLength("Idle"));
  TapSound();
  pickedTable = &good;
}

void Phase_setview1::pickFromPanel(const PanelGood& copy) {
  lookAtPick("Down", 1);
  TapSound();
  // The arrow points to where the good belongs, not to the copy that was picked.
  hint_setview1->ShowArrowHint(copy.good->outlinePlace() + kAboveOutline, 0, 0.1f, Bob::Down);
  pickedPanel = &copy;
}

void Phase_setview1::onTouchesMoved(const Touch& touch) {
  if (pickedPanel) return dragPanelGood(touch);
  if (!pickedTable) return;
  // Done on the first move and not on the pick, so a mere tap leaves the shelf as it is. The good
  // and its outline vanish together while the copy stands in for them.
  pickedTable->setOnTable(false);
  dragCopy->setPicture(pickedTable->copyFile());
  dragCopy->setVisible(true);
  dragCopy->setZ(60);
  followFinger(dragCopy, touch, kAboveFinger);
}

void Phase_setview1::dragPanelGood(const Touch& touch) {
  Picture* object = pickedPanel->panelObject;
  backButton->setVisible(false);
  pickedPanel->panelShadow->setVisible(false);
  object->setZ(30);
  followFinger(object, touch, kAboveFinger);
  // The copy's box has to contain the outline's position, so touching the edge of the outline
  // isn't enough. The good is placed during the move, with the finger still down.
  if (object->box().contains(pickedPanel->good->outlinePlace())) placePanelGood();
}

void Phase_setview1::placePanelGood() {
  // Counted before cheer, which asks allPlaced whether to add the farewell clips.
  ++placedCount;
  appre();
  audio().play("Put Sound.mp3");
  cheer();
  hint_setview1->HideArrowHint();
  par_setview1->ResetParticle(Burst::ToolComplete, pickedPanel->good->outlinePlace(), 0.1f, true);
  pickedPanel->panelObject->setVisible(false);
  // The outline was there all along; this brings back the good that randomShadowGenerate hid.
  pickedPanel->good->setOnTable(true);
  // Cleared after its last use above. The release that follows then finds nothing held and doesn't
  // send the good back.
  pickedPanel = nullptr;
  if (allPlaced()) scheduleOnce(&Phase_setview1::viewComplete, 1);
  backButton->setVisible(true);
  holdInputFor(0.5f);
}

void Phase_setview1::onTouchesEnded(const Touch&) {
  backButton->setVisible(true);
  // The claim is tried only when something is held, so an idle release doesn't delay the next
  // pick.
  if ((!pickedPanel && !pickedTable) || !claim(background, 0.3f)) return;
  audio().play("Object back.mp3");
  if (pickedPanel) {
    hint_setview1->HideArrowHint();
    pickedPanel->panelShadow->setVisible(true);
    pickedPanel->panelObject->setZ(kPanelZ);
    // Jumps straight back to its home in the band, ready to be picked again.
    pickedPanel->panelObject->setPosition(pickedPanel->panelHome);
    pickedPanel = nullptr;
  } else {
    dragCopy->setZ(kRestingCopyZ);
    dragCopy->setVisible(false);
    pickedTable->setOnTable(true);
    pickedTable = nullptr;
  }
}

void Phase_setview1::lookAtPick(std::string_view clip, float occupiedFor) {
  if (!isTappable(shopkeeperGirl)) return;
  shopkeeperGirl->stopIdling();
  occupyFor(shopkeeperGirl, occupiedFor);
  // perform gives the length of the clips, after which she goes back to idling.
  shopkeeperGirl->idleAfter(shopkeeperGirl->perform({clip, "Idle"}));
}

void Phase_setview1::cheer() {
  // Unlike lookAtPick, this doesn't ask whether she is occupied: a placing cuts short the look
  // that the pick began.
  shopkeeperGirl->stopIdling();
  const float length = shopkeeperGirl->laughOrClap();
  const float rest = shopkeeperGirl->append({"Idle"});
  if (allPlaced()) shopkeeperGirl->append({"Hi", "Idle"});
  // The wait includes the length of "Hi" whether or not that clip was added, so idling doesn't cut
  // it off after the last good.
  shopkeeperGirl->idleAfter(length + shopkeeperGirl->clipLength("Hi") + rest);
}

void Phase_setview1::appre() {
  if (praiseLock.take()) audio().play(randomOf(kTenPraises));
}

// Compared with the number of bands, so the goal follows the table if a band is added.
bool Phase_setview1::allPlaced() const { return placedCount == std::ssize(kBands); }

void Phase_setview1::viewComplete() {
  showCompletionBoard();
  audio().play("Wow Everything is arranged now.mp3");
  par_setview1->ResetParticle(Burst::PhaseComplete, {512, -50}, 0.1f, true);
}
