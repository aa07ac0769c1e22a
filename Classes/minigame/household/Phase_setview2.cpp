/*
 * Leads a customer through a series of requests. layeranimationCreate draws a need, writes its two
 * kinds into the tags of the slots and opens the cartoon; from then on the touch handlers and
 * Show_Hint read the tags to tell which goods are wanted. When both are delivered, finishRequest
 * either ends the game or leads through viewReplace to reset, which clears the slots and schedules
 * the next need. The steps are joined by timers, so their delays have to keep this order.
 */
#include "Classes/minigame/household/Phase_setview2.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Phase_setview2",
    .openingLineDelay = 0.5f,
    .hidesPromotion = true,
    .squeeze = {FrameSettings::Squeezed::SceneLayer, 0.85f, 1.2f},
    .back = {.x = 61 - 88, .narrow = false, .pulses = false},
    .popups = {.narrowButtons = false, .boardSpread = 110},
};

constexpr CustomerSettings kCustomer{.z = 4, .boyPlace = {44, 77}, .girlPlace = {44, 77}, .keepsEveryVoiceId = false};
constexpr std::array kOpeningsForGirls{"help her for the shopping.mp3", "help her to get what she want.mp3"};

struct SlotPlaces {
  Point markStart, mark, picture;
};
// A mark starts 353 to the right of its final place, for example 1252 - 899, and slides in 0.2 s,
// about as far and just as long as the panel beneath it.
constexpr std::array kSlotPlaces{SlotPlaces{{1252, 163}, {899, 160}, {906, 160}},
                                 SlotPlaces{{1362, 163}, {1009, 160}, {1016, 160}}};
constexpr int kQuestionTag = 1000;  // plus the kind
constexpr Point kThought{91, 527};
constexpr Point kAboveGood{0, 70};
constexpr float kFirstHintDelay = 4;

}  // namespace

Phase_setview2::Phase_setview2() : MiniGame(kFrame) {}

void Phase_setview2::CreateAll() {
  par_setview2 = addAt<ParticleSetup>(kOverlayZ);
  hint_setview2 = addAt<HintAnimation>(kOverlayZ);
  background = createSprite(this, "phase_setview2_bg.png", kWindowCentre);
  createSprite(this, "coldrinkview2_bg.png", kParked);
  createSprite(this, "setview_table.png", {580, 374});
  createSlots();
  // The three parts get z 1, 3 and 5. The gaps leave room for delivered goods, which
  // dropIntoBasket puts at 4, between the second part and the third.
  for (int i = 1; i <= 3; ++i) createSprite(this, numbered("phase_setview2_basket", i), kBasket, 2 * i - 1);
  table.tableObjectCreate(*this, {.tableShiftX = 42, .shadowOffset = 5, .objectZ = 2});
  table.ObjectRandomPositionSet();
  for (const TableGood& good : table.goods) good.tableObject->setTag(good.objectKind);
  for (Picture*& item : basketItem) {
    item = createSprite(this, "setview1_book.png", {135, 527}, kHeldZ);
    item->setVisible(false);
  }
  customer = Customer::create(*this, *this, kCustomer);
  thinkPopup = createSprite(this, "Phase_setview2_thingking-popup.png", kThought, 4);
  bulb = createSprite(this, "Phase_setview2_bulb.png", kThought, 4);
  scheduleOnce(&Phase_setview2::layeranimationCreate, 1.5f);
  // Must come later than layeranimationCreate at 1.5 s, because Show_Hint finds the goods through
  // the tags set there. With no tags set it would show nothing.
  scheduleOnce(&Phase_setview2::Show_Hint, kFirstHintDelay);
}

void Phase_setview2::createSlots() {
  createSprite(this, "phase_setview2_panel.png", {1310, 161})->run(moveTo(0.2f, {954, 161}));
  for (int i = 0; i < kPair; ++i) {
    slots[i].questionMark = createSprite(this, "Phase_setview2_Que.png", kSlotPlaces[i].markStart);
    slots[i].questionMark->run(moveTo(0.2f, kSlotPlaces[i].mark));
  }
  for (int i = 0; i < kPair; ++i) {
    // Hidden until its good is delivered, but in use before that: its tag tells which kind the
    // slot is waiting for.
    slots[i].slotPicture = createSprite(this, "Phase_setview2_Que.png", kSlotPlaces[i].picture);
    slots[i].slotPicture->setVisible(false);
  }
}

void Phase_setview2::Start_Vocal() {
  customer->silence();
  audio().play(customer->isBoy() ? "help him for the shopping.mp3" : randomOf(kOpeningsForGirls));
}

void Phase_setview2::layeranimationCreate() {
  // From the second request on, `need` still holds the previous one, so the same need doesn't come
  // twice in a row. It is null before the first request, which leaves the draw free.
  need = &drawNeedOtherThan(need);
  for (int i = 0; i < kPair; ++i) {
    const Need::Good& good = need->goods[i];
    slots[i].slotPicture->setPicture(good.picture);
    slots[i].slotPicture->setTag(good.kind);
    slots[i].questionMark->setTag(kQuestionTag + good.kind);
  }
  cartoonLayer = addAt<Layer>(120);
  funanimationApply();
}

void Phase_setview2::funanimationApply() {
  // While this is set, onTouchesBegan ignores touches. The cartoon therefore can't be replayed
  // while it is running, and no second closing gets scheduled.
  cartoonOpen = true;
  cartoonLayer->setVisible(true);
  audio().play(need->voice);
  if (!need->loopedSound.empty()) rubSoundId = audio().play(need->loopedSound, true);
  playCartoon(*need, *cartoonLayer);
  scheduleOnce(&Phase_setview2::animationLayerClose, need->seconds);
}

void Phase_setview2::animationLayerClose() {
  audio().stop(rubSoundId);
  cartoonOpen = false;
  // Hidden but kept, so that a replay in the same request can fill this layer again.
  cartoonLayer->setVisible(false);
}

void Phase_setview2::showThought(bool shown) {
  thinkPopup->setVisible(shown);
  bulb->setVisible(shown);
}

void Phase_setview2::Show_Hint() {
  std::vector<Point> wanted;
  for (const TableGood& good : table.goods) {
    // All the goods of a kind still wanted are candidates. For a kettle and a cup that makes six;
    // once a cup is delivered its slot has another tag and the three kettles remain.
    if (slotFor(good.objectKind)) wanted.push_back(good.place());
  }
  if (!wanted.empty()) hint_setview2->ShowArrowHint(randomOf(wanted) + kAboveGood, 0, 2, Bob::Down);
}

void Phase_setview2::finishRequest() {
  // After the last request rightDrops isn't reset, so nothing can be picked while the board is on
  // its way.
  if (++setview2Done == kRequests) return scheduleOnce(&Phase_setview2::viewComplete, 1);
  // Touches stay off until reset has turned them on again: 1 + 0.5 s until reset runs, then 2 s
  // more.
  Touch_Disable();
  scheduleOnce(&Phase_setview2::viewReplace, 1);
}

void Phase_setview2::viewReplace() { scheduleOnce(&Phase_setview2::reset, 0.5f); }

void Phase_setview2::reset() {
  rightDrops = 0;
  // Brings back the delivered goods too, which had stayed off the shelves since they were dragged.
  for (const TableGood& good : table.goods) good.setOnTable(true);
  for (const Slot& slot : slots) {
    slot.slotPicture->setVisible(false);
    // With the tags gone, slotFor finds no wanted kind until the next need is drawn half a second
    // later.
    slot.slotPicture->setTag(kNoTag);
    slot.questionMark->setVisible(true);
    slot.questionMark->setTag(kNoTag);
  }
  for (Picture* item : basketItem) {
    item->setVisible(false);
    // Undoes the 0.6 scale and the lower z that the copy got in the basket, so it can be dragged
    // at full size again.
    item->setScale(1);
    item->setZ(kHeldZ);
  }
  showThought(true);
  scheduleOnce(&Phase_setview2::layeranimationCreate, 0.5f);
  scheduleOnce(&Phase_setview2::Show_Hint, kFirstHintDelay);
  // The next cartoon opens at 0.5 s and lasts at least 4 s, so it is still running when touches
  // come back, and cartoonOpen holds them off until it closes.
  scheduleOnce(&Phase_setview2::Touch_Enable, 2);
}

void Phase_setview2::viewComplete() {
  showCompletionBoard();
  par_setview2->ResetParticle(Burst::PhaseComplete, {512, -50}, 0.1f, true);
}
