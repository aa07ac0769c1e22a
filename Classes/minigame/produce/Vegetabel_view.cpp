/*
 * Runs a sorting game in two halves that share one counter, placedCount. While it is below six,
 * rotten items are dragged from the shelves to marked places on the belt; the sixth removal makes
 * changeBelt slide the belt along, and the fresh items that come with it are dragged to the
 * emptied slots. Picking sets one of three slot numbers, the moves test for a target, and a hit
 * clears that number, so that the release has nothing left to send back. Opacity doubles as state
 * here, so a change to how an item looks can change what the code does with it.
 */
#include "Classes/minigame/produce/Vegetabel_view.h"

#include "Classes/minigame/Praise.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Vegetabel_view",
    .squeeze = {FrameSettings::Squeezed::MainLayer, 0.85f, 1.23f},
    .back = {.x = 61 - 88, .narrow = false},
    .boardDelay = 1.5f,
};

constexpr int kRottenCount = 6;
constexpr int kAllPlaced = 2 * kRottenCount;
constexpr std::array<Point, kRottenCount> kBeltPlaces{
    {{100, 181}, {260, 181}, {443, 181}, {606, 181}, {760, 181}, {900, 181}}};
// Has to agree with the distance in changeBelt. The first fresh item waits at x 100 + 980 = 1080
// on the belt layer, and when that layer stands at -990 it appears at 90, close to where the first
// rotten one lay.
constexpr Point kFreshWaitsAt{980, 0};  // from its place on the belt
constexpr int kRoundKind = 4;           // has no shadow picture of its own
constexpr float kHintWait = 4;

// Opacity as state.
constexpr std::uint8_t kMarked = 135;    // a place on the belt that is still to fill
constexpr std::uint8_t kRefilled = 250;  // a shelf item that came off the belt

constexpr std::array kOpeningLines{"There are some rotten fruits and vegetables,let's take them off.mp3",
                                   "There are some rotten vegitables,Let's take them off.mp3"};
constexpr std::array kRefillLines{"Place the fresh Fruits and Vegetables on the right shelf.mp3",
                                  "Place the fresh fruits on the right shelf.mp3"};

Picture* createBeltItem(Layer* belt, int kind) {
  Picture* item = createSprite(belt, numbered("Veg_Move", kind), kParked, 2);
  item->setScale(0.9f);
  return item;
}

Picture* createBeltShadow(Layer* belt, int kind) {
  const bool round = kind == kRoundKind;
  Picture* shadow = createSprite(belt, round ? "Shadow..png" : numbered("Veg_Shadow", kind), kParked, 1);
  shadow->setScale(round ? 0.3f : 0.95f);
  if (round) shadow->setTag(kind);
  return shadow;
}

}  // namespace

Vegetabel_view::Vegetabel_view() : ProduceGame(kFrame) {}

void Vegetabel_view::CreateAll() {
  mainLayer = add<Layer>();
  hint = mainLayer->addAt<HintAnimation>(kOverlayZ);
  Prtcl_veg = mainLayer->addAt<ParticleSetup>(kOverlayZ);
  createRoom();
  createDragCopy();
  Create_All();
  randomShadowGenerate();
  scheduleOnce(&Vegetabel_view::Show_Hint, 2);
}

void Vegetabel_view::Create_All() {
  // The wall comes first because putOnShelf adds to the panels that it makes, and the belt layer
  // also has to exist before the slots are filled.
  createWall(10);
  beltLayer = mainLayer->addAt<Layer>(11);
  for (int slot = 1; slot <= kSlots; ++slot) createSlot(slot);
  girl = ShopGirl::create(*this, *mainLayer, ShopGirl::Idling::Steady, {-184, 144}, {0.6f, 0.6f}, 10);
  girl->run(sequence(delay(2.2f), moveTo(0.3f, {84, 144})));
  girl->idleAfter(1.5f);
  createSprite(beltLayer, "veg_full-panel.png", {1024, 137})->setScaleX(kFrame.squeeze.backgroundScale);
}

// A slot gets its full set of six pictures whether or not it is chosen later, so
// randomShadowGenerate merely has to place and show those of the chosen ones.
void Vegetabel_view::createSlot(int slot) {
  const int kind = slotKind(slot);
  shelfItem[slot] = putOnShelf("Veg_PanelVeg", slot);
  rottenItem[slot] = putOnShelf("Veg_PanelVegDirty", slot);
  rottenItem[slot]->setVisible(false);
  beltRotten[slot] = createBeltItem(beltLayer, kind);
  beltFresh[slot] = createBeltItem(beltLayer, kind);
  beltRottenShadow[slot] = createBeltShadow(beltLayer, kind);
  beltFreshShadow[slot] = createBeltShadow(beltLayer, kind);
}

void Vegetabel_view::randomShadowGenerate() {
  // Distinct slots, though two may be of one kind. The index in this list is also the place on the
  // belt.
  chosenSlots = dealDistinct(kRottenCount, 1, kSlots);
  for (int n = 0; n < kRottenCount; ++n) {
    const int slot = chosenSlots[n];
    rottenItem[slot]->setVisible(true);
    shelfItem[slot]->setVisible(false);
    shelfItem[slot]->setTag(slotKind(slot));

    beltRotten[slot]->setPosition(kBeltPlaces[n]);
    // Hidden until pickRotten shows it as the target for that one item.
    beltRotten[slot]->setVisible(false);
    beltRotten[slot]->setOpacity(kMarked);
    beltRottenShadow[slot]->setPosition(kBeltPlaces[n]);
    beltRottenShadow[slot]->setOpacity(kClear);

    beltFresh[slot]->setPosition(kBeltPlaces[n] + kFreshWaitsAt);
    // Not tappable while clear; changeBelt turns this on.
    beltFresh[slot]->setOpacity(kClear);
    beltFresh[slot]->setTag(slotKind(slot));
    beltFreshShadow[slot]->setPosition(kBeltPlaces[n] + kFreshWaitsAt);
    beltFreshShadow[slot]->setZ(-1);  // under the belt until that moves
  }
}

void Vegetabel_view::Start_Vocal() { say(randomOf(kOpeningLines)); }

void Vegetabel_view::Entry_Sound() { say(randomOf(kRefillLines)); }

// Of items that overlap the lowest slot is taken, but a fresh one never keeps the touch from a rotten one.
void Vegetabel_view::onTouchesBegan(const Touch& touch) {
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (takeFromShelf(rottenItem[slot], touch)) pickRotten(slot, touch);
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (takeFromShelf(shelfItem[slot], touch)) {
      pickFresh(slot, touch);
    } else if (beltFresh[slot]->isVisible() && isTappable(beltFresh[slot]) && isTouched(beltFresh[slot], touch)) {
      pickFromBelt(slot, touch);
    }
  }
  // Reached even when an item was picked.
  tapBackButton(touch);
}

void Vegetabel_view::pickRotten(int slot, const Touch& touch) {
  pickedRotten = slot;
  beginDrag("Veg_Movedirty", slot, touch);
  noticePick("Right");
  unschedule(&Vegetabel_view::Show_Hint);
  beltRotten[slot]->setVisible(true);
}

void Vegetabel_view::pickFresh(int slot, const Touch& touch) {
  pickedShelf = slot;
  beginDrag("Veg_Move", slot, touch);
  noticePick("Right");
}

void Vegetabel_view::pickFromBelt(int slot, const Touch& touch) {
  pickedBelt = slot;
  beginDrag("Veg_Move", slot, touch);
  noticePick("Down");
  dragCopy->setTag(slotKind(slot));
  beltFresh[slot]->setVisible(false);
  // In onTouchesEnded the shadow is told to return 0.01 seconds after its item. A pick in that gap
  // would otherwise see the shadow show up again during the drag.
  beltFreshShadow[slot]->stopActions();
  beltFreshShadow[slot]->setVisible(false);
}

void Vegetabel_view::noticePick(std::string_view glance) {
  hint->HideArrowHint();
  // The girl stays occupied for two to four seconds after a glance, so quick picks in a row do not
  // restart her.
  if (!isTappable(girl)) return;
  girl->perform({glance});
  occupyFor(girl, randomInt(2, 4));
}

void Vegetabel_view::hideMarkedPlaces() {
  for (const int slot : chosenSlots) {
    // A filled place was made opaque by removeRotten, so it no longer matches and stays on show.
    if (beltRotten[slot]->opacity() == kMarked) beltRotten[slot]->setVisible(false);
  }
}

// A refilled item is hidden too while it is carried about, but its place is taken.
bool Vegetabel_view::isEmptied(int slot) const { return shelfItem[slot]->opacity() != kRefilled; }

void Vegetabel_view::onTouchesMoved(const Touch& touch) {
  if (!pickedShelf && !pickedRotten && !pickedBelt) return;
  carry(touch);
  backButton->setVisible(false);
  if (pickedShelf) {
    // A fresh shelf item has no target, so its drag can end only in sendBack.
    shelfItem[pickedShelf]->setVisible(false);
  } else if (pickedRotten) {
    rottenItem[pickedRotten]->setVisible(false);
    // Touching boxes are enough here, whereas a refill needs the slot's own point inside the
    // copy's box.
    if (dragCopy->box().intersects(beltRotten[pickedRotten]->box())) removeRotten(pickedRotten);
  } else {
    dragCopy->setScale(0.89f);
    // Matches by kind, not by the slot the item was dealt for. If slots 1 and 3 are both emptied,
    // either of the two apples from the belt fits either slot.
    const auto fitting = std::ranges::find_if(chosenSlots, [this](int slot) {
      return isEmptied(slot) && slotKind(slot) == dragCopy->tag() && dragCopy->box().contains(slotPos(slot));
    });
    if (fitting != chosenSlots.end()) refill(*fitting);
  }
}

void Vegetabel_view::onTouchesEnded(const Touch&) {
  backButton->setVisible(true);
  if (!pickedShelf && !pickedRotten && !pickedBelt) return;
  // After a hit the picked numbers are already zero, so this point is reached only for an item
  // that found no place.
  sendBack(pickedRotten ? rottenItem[pickedRotten] : pickedBelt ? beltFresh[pickedBelt] : shelfItem[pickedShelf]);
  if (pickedBelt) beltFreshShadow[pickedBelt]->run(sequence(delay(0.21f), show()));
  holdInputFor(0.04f);
  hideMarkedPlaces();
  scheduleOnce(&Vegetabel_view::Show_Hint, kHintWait);
  pickedShelf = pickedRotten = pickedBelt = 0;
}

void Vegetabel_view::removeRotten(int slot) {
  // Ends the drag while the finger is still down: later moves and the release then find nothing
  // picked. `slot` is a copy, so clearing the member does not change it.
  pickedRotten = 0;
  beltRotten[slot]->setOpacity(kOpaque);
  beltRotten[slot]->setPicture(numbered("Veg_Movedirty", slotKind(slot)));
  beltRottenShadow[slot]->setOpacity(kOpaque);
  countPlacement(beltRotten[slot]->position());
  HappyAnimation();
  Appreciation();
  // countPlacement has already added this item, so the sixth removal gives 6 here.
  if (placedCount == kRottenCount) changeBelt();
}

void Vegetabel_view::changeBelt() {
  Touch_Disable();
  // Touches stay off for 0.5 + 1 = 1.5 seconds, until the fresh items have arrived. They are made
  // tappable below before that, which does no harm while input is off.
  beltLayer->run(sequence(delay(0.5f), moveTo(1, {-990, 0}), call(this, &Vegetabel_view::Touch_Enable)));
  scheduleOnce(&Vegetabel_view::BeltSound, 0.3f);
  scheduleOnce(&Vegetabel_view::Entry_Sound, 1);
  scheduleOnce(&Vegetabel_view::BeltSoundStop, 2);
  for (const int slot : chosenSlots) {
    beltFreshShadow[slot]->setZ(1);
    beltFresh[slot]->setOpacity(kTappable);
    beltRotten[slot]->run(fadeOut(1.5f));
    beltRottenShadow[slot]->run(fadeOut(1.5f));
  }
}

void Vegetabel_view::refill(int slot) {
  pickedBelt = 0;
  shelfItem[slot]->setVisible(true);
  // This value is what isEmptied looks for. With another opacity the slot would count as empty
  // again, and a second item could be put there.
  shelfItem[slot]->setOpacity(kRefilled);
  countPlacement(slotPos(slot));
  // Has to follow countPlacement, which raises the count and schedules another hint; LevelComplete
  // then cancels that hint.
  placedCount == kAllPlaced ? LevelComplete() : Appreciation();
  HappyAnimation();
}

void Vegetabel_view::countPlacement(Point place) {
  ++placedCount;
  dragCopy->setVisible(false);
  Prtcl_veg->ResetParticle(Burst::ToolComplete, place, 0.2f, false);
  audio().play("Put Sound.mp3");
  scheduleOnce(&Vegetabel_view::Show_Hint, kHintWait);
}

void Vegetabel_view::HappyAnimation() {
  // The last move hid the button, and the drag is over before the finger lifts.
  backButton->setVisible(true);
  occupyFor(girl, 1.2f);
  placedCount == kAllPlaced ? girl->greet() : girl->laughOrClap({"Idle"});
}

void Vegetabel_view::Appreciation() { interruptWith(randomOf(kSevenPraises)); }

void Vegetabel_view::Show_Hint() {
  std::vector<int> open;
  std::ranges::copy_if(chosenSlots, std::back_inserter(open), [this](int slot) {
    // With two removals done, the arrow picks among the four rotten items left. From six on it
    // picks among chosen slots that are not refilled yet.
    return placedCount < kRottenCount ? rottenItem[slot]->isVisible() : isEmptied(slot);
  });
  if (!open.empty()) pointAt(hint, randomOf(open));
}

void Vegetabel_view::LevelComplete() {
  unschedule(&Vegetabel_view::Show_Hint);
  audio().play("Wow Everything is arranged now.mp3");
  Prtcl_veg->ResetParticle(Burst::PhaseComplete, kWindowCentre, 0.2f, true);
  showCompletionBoard();
}
