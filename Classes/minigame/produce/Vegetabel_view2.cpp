/*
 * Deals a list of four kinds, lets the child carry matching items into a basket, and repeats this
 * until five lists are done. An entry is looked up by the kind that the dragged copy has as its
 * tag, and its visible tick is the record that it was delivered. Shelf tags tell the hint which
 * slots are still worth pointing at, so deliver clears them and ResetAll restores them.
 * LevelComplete is scheduled after each delivery and decides whether to wait, deal again or
 * finish.
 */
#include "Classes/minigame/produce/Vegetabel_view2.h"

#include "Classes/minigame/Praise.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Vegetabel_view2",
    .squeeze = {FrameSettings::Squeezed::MainLayer, 0.8f, 1.25f},
    .back = {.x = 61 - 88, .narrow = false},
    .boardDelay = 1.5f,
};

constexpr CustomerSettings kCustomer{
    .z = 4,
    .boyPlace = {88, 77},
    .girlPlace = {88, 77},
    .happyCancelsIdle = false,
    .happyStopsVoice = false,
    .happyEndsInGesture = true,
};

struct EntryPlaces {
  Point icon, tick, inBasket;
};
constexpr std::array<EntryPlaces, 4> kEntries{{
    {{643, 64}, {655, 54}, {182, 126}},
    {{751, 64}, {762, 54}, {221, 126}},
    {{858, 64}, {867, 54}, {252, 126}},
    {{956, 64}, {967, 54}, {280, 136}},
}};
constexpr int kLists = 5;
// Delivered goods are created at z 6, which puts them in front of the inside and behind the front.
constexpr std::array kBasketZ{5, 5, 7};  // its back, inside and front

constexpr std::array kLinesForBoy{"help him to buy some fruits.mp3", "help him to buy fruits and  vegetables.mp3",
                                  "help him to buy some vegetables.mp3"};
constexpr std::array kLinesForGirl{"help her to buy some fruits and vegetables.mp3", "help her to buy some fruits.mp3",
                                   "help her to buy some vegetables.mp3"};

}  // namespace

Vegetabel_view2::Vegetabel_view2() : ProduceGame(kFrame) {}

void Vegetabel_view2::CreateAll() {
  mainLayer = add<Layer>();
  hint1 = mainLayer->addAt<HintAnimation>(kOverlayZ);
  prtcl_veg2 = mainLayer->addAt<ParticleSetup>(kOverlayZ);
  // Never meant to be seen: the delays it runs make it busy, and that spaces out the scoldings.
  wrongVoiceClock = createSprite(mainLayer, "Veg_Background.png", kParked);
  createRoom();
  // Makes the list layer and the shelf items, so it has to come before the list is dealt.
  Create_All();
  createDragCopy();
  randomShadowGenerate();
  for (int part = 1; const int z : kBasketZ) {
    createSprite(mainLayer, numbered("phase_setview2_basket", part++), {232, 136}, z);
  }
  customer = Customer::create(*this, *mainLayer, kCustomer);
  hintAfter(4);
}

void Vegetabel_view2::Create_All() {
  createWall(4);
  for (int slot = 1; slot <= kSlots; ++slot) {
    shelfItem[slot] = putOnShelf("Veg_PanelVeg", slot);
    shelfItem[slot]->setTag(slotKind(slot));
  }
  listLayer = mainLayer->add<Layer>();
  createSprite(listLayer, "Veg_View2Panel.png", {800, 60});
}

void Vegetabel_view2::randomShadowGenerate() {
  for (const int kind : dealDistinct(kEntries.size(), 1, kKinds)) {
    // The list's size is the index of the next free place, so the list must be empty when dealing
    // starts.
    const EntryPlaces& places = kEntries[list.size()];
    const Entry entry{kind, createSprite(listLayer, numbered("PanelFruit", kind), places.icon, 1),
                      createSprite(listLayer, "FireRight_Arrow.png", places.tick, 3),
                      createSprite(mainLayer, numbered("Veg_PanelVeg", kind), places.inBasket, 6)};
    entry.icon->setTag(kind);
    entry.tick->setTag(kind);
    entry.tick->setVisible(false);
    // deliver lets the tick grow from nothing to full size.
    entry.tick->setScale(0);
    entry.inBasket->setVisible(false);
    list.push_back(entry);
  }
}

void Vegetabel_view2::Start_Vocal() { say(randomOf(customer->isBoy() ? kLinesForBoy : kLinesForGirl)); }

const Vegetabel_view2::Entry* Vegetabel_view2::entryOf(int kind) const {
  // The result points into the list and is no longer valid once ResetAll clears it.
  const auto entry = std::ranges::find(list, kind, &Entry::kind);
  return entry == list.end() ? nullptr : &*entry;
}

void Vegetabel_view2::onTouchesBegan(const Touch& touch) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    // A lifted item ends the search, and the back button is then not tried.
    if (takeFromShelf(shelfItem[slot], touch)) return pick(slot, touch);
  }
  tapBackButton(touch);
}

void Vegetabel_view2::pick(int slot, const Touch& touch) {
  selectedSlot = slot;
  unschedule(&Vegetabel_view2::Show_Hint);
  hint1->HideArrowHint();
  beginDrag("Veg_Move", slot, touch);
  dragCopy->setTag(slotKind(slot));
  turnCustomer();
  // A listed kind gets the hand's way to the basket and silences the current voice. Another kind
  // is scolded, but not again until two to seven seconds have passed.
  if (entryOf(slotKind(slot))) {
    hint1->OneWayHintAnimation(0.2f, dragStart, {235, 125}, 2);
    audio().stop(voiceId);
  } else if (!isBusy(wrongVoiceClock)) {
    wrongVoiceClock->run(delay(randomInt(2, 7)));
    WrongAppreciation();
  }
}

// The background is the clock that keeps the turns apart.
void Vegetabel_view2::turnCustomer() {
  if (isBusy(background) || !isTappable(customer)) return;
  customer->react(customer->customerType == 1 ? "Left" : "Right");
  background->run(delay(randomInt(6, 8)));
}

void Vegetabel_view2::onTouchesMoved(const Touch& touch) {
  if (!selectedSlot) return;
  carry(touch);
  shelfItem[selectedSlot]->setVisible(false);
  const Entry* entry = entryOf(dragCopy->tag());
  // A second item of a delivered kind fails here and goes back to its shelf at the release.
  if (entry && !entry->isDelivered() && dragCopy->box().contains(entry->inBasket->position())) deliver(*entry);
}

void Vegetabel_view2::onTouchesEnded(const Touch&) {
  if (!selectedSlot) return;
  sendBack(shelfItem[selectedSlot]);
  selectedSlot = 0;
  hint1->HideHint();
  hintAfter(4);
}

void Vegetabel_view2::deliver(const Entry& entry) {
  // The rest of this touch is now ignored, so the shelf item stays hidden until ResetAll.
  selectedSlot = 0;
  dragCopy->setVisible(false);
  hint1->HideHint();
  if (isTappable(customer)) {
    customer->setOpacity(kOccupied);
    customer->HappyAnimation();
  }
  Appreciation();
  // From here on isDelivered is true for this entry.
  entry.tick->setVisible(true);
  entry.tick->run(elasticInOut(scaleTo(1, 1)));
  entry.inBasket->setVisible(true);
  prtcl_veg2->ResetParticle(Burst::ToolComplete, entry.inBasket->position(), 0.2f, true);
  for (int slot = 1; slot <= kSlots; ++slot) {
    // The whole kind is done, not just the slot picked from: after a banana, slots 10 to 14 all
    // lose their tags.
    if (slotKind(slot) == entry.kind) shelfItem[slot]->setTag(kNoTag);
  }
  // Comes after the check at one second, which cancels this hint if the list is complete.
  hintAfter(1.5f);
  scheduleOnce(&Vegetabel_view2::LevelComplete, 1);
}

void Vegetabel_view2::Appreciation() { interruptWith(randomOf(kSevenPraises)); }

void Vegetabel_view2::WrongAppreciation() { interruptWith(randomOf(kScoldings)); }

void Vegetabel_view2::hintAfter(float seconds) {
  // Restarts the wait, so an earlier and sooner hint cannot come through.
  unschedule(&Vegetabel_view2::Show_Hint);
  scheduleOnce(&Vegetabel_view2::Show_Hint, seconds);
}

void Vegetabel_view2::Show_Hint() {
  std::vector<int> wanted;
  for (int slot = 1; slot <= kSlots; ++slot) {
    // Cleared tags match no entry, which leaves the kinds still to be bought.
    if (entryOf(shelfItem[slot]->tag())) wanted.push_back(slot);
  }
  if (!wanted.empty()) pointAt(hint1, randomOf(wanted));
}

void Vegetabel_view2::LevelComplete() {
  if (!std::ranges::all_of(list, &Entry::isDelivered)) return;
  unschedule(&Vegetabel_view2::Show_Hint);
  // Lists one to four lead to a new deal; the fifth makes the count 5 and goes on to the board.
  if (++listsDone < kLists) return ResetAll();
  showCompletionBoard();
  prtcl_veg2->ResetParticle(Burst::PhaseComplete, kWindowCentre, 0.2f, true);
  say("thank you for your help.mp3");
}

void Vegetabel_view2::ResetAll() {
  for (int slot = 1; slot <= kSlots; ++slot) {
    shelfItem[slot]->setVisible(true);
    shelfItem[slot]->setTag(slotKind(slot));
  }
  for (const Entry& entry : list) {
    // Must come before the clear, because the list holds the pointers to these pictures. They hang
    // in two different layers, so each is removed by itself.
    for (Picture* picture : {entry.icon, entry.tick, entry.inBasket}) picture->removeFromParent();
  }
  list.clear();
  randomShadowGenerate();
}
