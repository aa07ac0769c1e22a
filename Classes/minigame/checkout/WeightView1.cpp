/*
 * Runs the weighing game: an item lands on the scale, the matching button prints a tag, the tag is
 * dragged onto the item, and the item is dragged into the basket. VegeTableCome opens each round,
 * and bag schedules it again until all the slots are filled. One item picture and one printed tag
 * serve every round: bag copies the item into a slot and stickTag shows the item's own tag, after
 * which the moving pictures go back to their start. The opacities of these pictures are the game's
 * state, telling what may be taken and which slots are free.
 */
#include "Classes/minigame/checkout/WeightView1.h"

#include <utility>

#include "Classes/minigame/Dragging.h"
#include "Classes/minigame/Praise.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "WeightView1",
    .boardDelay = 1.5f,
};

constexpr CustomerSettings kCustomer{
    .z = 1,
    .boyPlace = {425, 240},
    .girlPlace = {449, 158},
    .scales = {0.75f, 0.75f, 0.65f, 0.65f},
    .narrow = true,
    .happyStopsVoice = false,
};

struct Kind {
  Point button;
  bool isBag = true;  // else a loose vegetable
  Point tagOffset{0, -20};
};
// Kinds are numbered from 1, and the number ties everything together: kind 2 is kKinds[1],
// buttons[1], panel picture 2 and, being loose, the item picture Veg_Move2. A new entry must keep
// to this order.
constexpr std::array kKinds{
    Kind{{693, 198}},
    Kind{{767, 198}, false, {-25, -30}},
    Kind{{850, 198}},
    Kind{{920, 198}},
    Kind{{693, 129}},
    Kind{{767, 129}, false, {-15, -10}},
    Kind{{850, 129}, false, {-30, 0}},
    Kind{{920, 129}},
};

constexpr std::array<Point, 4> kSlotPoints{{{101, 137}, {101, 170}, {222, 138}, {222, 170}}};
// One item for each slot, so the last item still finds a free place.
constexpr int kItems = kSlotPoints.size();
constexpr int kPromptedItems = 2;
constexpr Point kBasket{161, 128};
constexpr Point kPrinter{481, 205};
constexpr Point kTagInside{469, 200};
constexpr Point kTagOut{471, 299};
constexpr Rect kTagTarget{787, 384, 30, 30};
constexpr Point kItemWaits{1200, 600};
constexpr int kItemZ = 5;
constexpr int kLooseTagZ = 3;
// Not tappable, so the tag can't be pulled out of the printer; the fade-in at the end of printTag
// changes that.
constexpr std::uint8_t kUnprinted = kOccupied;  // the tag's opacity until it is out of the printer

constexpr auto kTagPicture = "Wv_barcode.png";
constexpr auto kButtonPicture = "Wv_button.png";
constexpr auto kNoWeight = "00.00";
constexpr std::array kButtonPrompts{"press on the appropriate button.mp3", "press on the matching button.mp3"};

Picture* createClearTag(Picture* bearer, Point place, int z) {
  Picture* tag = createSprite(bearer, kTagPicture, place, z);
  tag->setOpacity(kClear);
  return tag;
}

}  // namespace

WeightView1::WeightView1() : MiniGame(kFrame) {}

void WeightView1::CreateAll() {
  W1_hint = addAt<HintAnimation>(kOverlayZ);
  W1_prtcl = addAt<ParticleSetup>(kOverlayZ + 1);
  // Never seen: its running delay only marks the time in which no new scolding may start.
  scoldingLock = createSprite(this, "WV_background.png", kParked);
  background = createSprite(this, "WV_background.png", kWindowCentre);
  customer = Customer::create(*this, *this, kCustomer);
  createBasket();
  createMachines();
  createItem();
  // Must come before the first VegeTableCome, which looks up the kind of the item.
  Generate_unique_num();
  weightDisplay = createLabel(kNoWeight, 85, {802, 587});
  createLabel("Kg", 55, {918, 645});
  scheduleOnce(&WeightView1::VegeTableCome, 0.5f);
}

void WeightView1::createBasket() {
  createNarrowSprite(this, "WV_basket1.png", kBasket, 1);
  createNarrowSprite(this, "WV_basket2.png", kBasket, 1);
  for (const Point place : kSlotPoints) {
    // Slots 0 and 2 are the lower places and are drawn in front at z 3; slots 1 and 3 lie behind
    // them at z 2.
    const bool inFront = slots.size() % 2 == 0;
    Picture* picture = createNarrowSprite(this, "Wv_Bag11.png", place, inFront ? 3 : 2);
    picture->setOpacity(kClear);
    slots.push_back({picture, createClearTag(picture, place, 2)});
  }
  createNarrowSprite(this, "WV_basket3.png", kBasket, 3);
}

void WeightView1::createMachines() {
  createSprite(this, "WV_table.png", {605, 149}, 3);
  createNarrowSprite(this, "Wv_waight-mashine.png", {810, 389}, 3);
  createNarrowSprite(this, "mashine-2-back-part.png", kPrinter, 3);
  // Its z of 4 lies between the printer's back at 3 and front at 5, so the tag seems to come out
  // from inside.
  printedTag = createNarrowSprite(this, kTagPicture, kTagInside, 4);
  printedTag->setOpacity(kUnprinted);
  createNarrowSprite(this, "Wv_mashine-2-front-part2.png", kPrinter, 5);
  for (int number = 1; const Kind& kind : kKinds) {
    Picture* button = createNarrowSprite(this, kButtonPicture, kind.button, 5);
    createSprite(button, numbered("PanelFruit", number++), button->size().centre(), 5)->setScale(0.8f);
    buttons.push_back(button);
  }
}

void WeightView1::createItem() {
  scaleShadow = createSprite(this, "Shadow..png", {805, 330}, kItemZ);
  scaleShadow->setScale(0.7f * BTN_ScaleX, 0.7f);
  scaleShadow->setOpacity(kClear);
  item = createNarrowSprite(this, "Wv_Bag1.png", kItemWaits, kItemZ);
  itemTag = createClearTag(item, item->size().centre() + kKinds[0].tagOffset, 3);
}

Label* WeightView1::createLabel(std::string_view text, float fontSize, Point place) {
  auto* label = addAt<Label>(6, text, "Ebrima", fontSize);
  label->setPosition(place);
  label->setScaleX(BTN_ScaleX);
  label->setColour(kBlack);
  return label;
}

// Distinct numbers from 1 to 8, so that no kind comes twice in a game.
void WeightView1::Generate_unique_num() { itemOrder = dealDistinct(kKinds.size(), 1, kKinds.size()); }

void WeightView1::VegeTableCome() {
  weightDisplay->setText(kNoWeight);
  // Counts first and compares then, so the call that follows the last bagging ends the level and
  // brings no item.
  if (++itemCounter > kItems) return LevelComplete();

  const Kind& kind = kKinds[currentKind() - 1];
  item->setPicture(numbered(kind.isBag ? "Wv_Bag" : "Veg_Move", currentKind()));
  item->setScale(kind.isBag ? 1 : 0.9f);
  itemTag->setPosition(item->size().centre() + kind.tagOffset);
  // Kept for letGo, which sends a dropped item back to the same spot on the scale.
  returnPoint = kind.isBag ? Point{806, 408} : Point{806, 365};
  glide(item, jumpTo(0.5f, returnPoint, 100, 1));
  // Shown just before the landing at 0.5 s. Both steps are needed: fadeIn for the first bag, as
  // createItem left the shadow clear, and show for later ones, as dragging hides it.
  if (kind.isBag) scaleShadow->run(sequence(delay(0.45f), fadeIn(0), show()));
  scheduleOnce(&WeightView1::GeneratePriceTag, 0.8f);

  // With a spare tag out of the printer, even the matching button would be scolded.
  if (isTappable(printedTag) || isBusy(printedTag)) return hintAtTag();
  W1_hint->ShowArrowHint(kind.button + Point{0, 60}, 0, 2, Bob::Down);
  if (itemCounter <= kPromptedItems) scheduleOnce(&WeightView1::HintSound, 2.5f);
}

// Two digits before the point and two after it, as in kNoWeight: 3, 5 and 2 give "03.52", and the
// highest possible weight is "04.66".
void WeightView1::GeneratePriceTag() {
  std::string weight = numbered("0", randomInt(1, 4), ".");
  for (int decimal = 0; decimal < 2; ++decimal) weight += std::to_string(randomBelow(7));
  weightDisplay->setText(weight);
  weightDisplay->run(blink(0.5f, 2));
  audio().play("weight machine.mp3");
}

void WeightView1::HintSound() { interruptWith(randomOf(kButtonPrompts)); }

void WeightView1::LevelComplete() {
  interruptWith("thank you for shopping.mp3");
  W1_prtcl->ResetParticle(Burst::PhaseComplete, kWindowCentre, 0.2f, true);
  showCompletionBoard();
  customer->thank(Customer::Way::Queued);
}

void WeightView1::onTouchesBegan(const Touch& touch) {
  // A press doesn't end the method: the same touch is still offered to the tag, the item and the
  // back button.
  for (int kind = 1; kind <= std::ssize(buttons); ++kind) {
    if (isTouched(buttons[kind - 1], touch)) press(kind);
  }
  // The loose tag comes before the item, so it wins where the two overlap. An item can be taken
  // only while it bears its tag.
  if (isTappable(printedTag) && isTouched(printedTag, touch)) {
    tagHeld = true;
  } else if (itemTag->opacity() == kOpaque && isTouched(item, touch)) {
    itemHeld = true;
  } else {
    tapBackButton(touch);
    return;
  }
  TapSound();
  W1_hint->HideHint();
}

void WeightView1::press(int kind) {
  TapSound();
  selectedButton = kind;
  // SetDefaultButton resets only the last button pressed, so an earlier highlight must be cleared
  // here.
  for (Picture* button : buttons) button->setPicture(kButtonPicture);
  buttons[kind - 1]->setPicture("Wv_yallow-button.png");
  scheduleOnce(&WeightView1::SetDefaultButton, 0.2f);
}

void WeightView1::SetDefaultButton() {
  buttons[selectedButton - 1]->setPicture(kButtonPicture);
  // With item kind 3, button 5 is scolded and button 3 prints. Button 3 is ignored while the tag
  // is on its way, and scolded once the tag lies outside. After stickTag it prints again, which is
  // how a spare tag can be waiting when the next item comes.
  if (selectedButton == currentKind() && printedTag->opacity() == kUnprinted) {
    if (!isBusy(printedTag)) printTag();
  } else if (!isBusy(scoldingLock)) {
    // Allows one scolding in 2 to 4 s, however fast the buttons are pressed.
    scoldingLock->run(delay(randomReal(2, 4)));
    WrongAppreciation();
  }
}

void WeightView1::WrongAppreciation() { interruptWith(randomOf(kScoldings)); }

void WeightView1::printTag() {
  letGo();  // with input off, the lifting of a finger would go unheard
  holdInputFor(0.4f);
  // The fade-in comes last, so the tag can be taken only when it has come all the way out.
  glide(printedTag,
        sequence(delay(0.1f),
                 together(moveTo(0.4f, kTagOut), KxSoundAction::create("bill come out from machine.mp3", 0.76f)),
                 fadeIn(0.1f)));
  W1_hint->HideArrowHint();
  hintAtTag();
  // exchange sets the flag and returns its old value, so the line is spoken for the first tag
  // only.
  if (!std::exchange(tagPromptDone, true)) interruptWith("stick the tag.mp3");
}

void WeightView1::onTouchesMoved(const Touch& touch) {
  if (tagHeld) {
    carry(printedTag, touch);
    if (printedTag->box().intersects(kTagTarget)) stickTag();
  } else if (itemHeld) {
    carry(item, touch);
    scaleShadow->setVisible(false);
    // A clear picture marks a free slot. If the item's box covers several free centres, the first
    // in the order of kSlotPoints is taken.
    const auto reached = std::ranges::find_if(slots, [this](const Slot& slot) {
      return slot.picture->opacity() == kClear && item->box().contains(slot.picture->position());
    });
    if (reached != slots.end()) bag(*reached);
  }
}

void WeightView1::carry(Picture* picture, const Touch& touch) {
  backButton->setVisible(false);
  followFinger(picture, touch, {0, 80});
  picture->setZ(kOverlayZ);
}

void WeightView1::stickTag() {
  tagHeld = false;
  backButton->setVisible(true);
  audio().play("Bill Coupon Put.mp3");
  // This is what lets onTouchesBegan pick up the item.
  itemTag->setOpacity(kOpaque);
  printedTag->setZ(kLooseTagZ);
  // The tag slips back into the printer unseen behind its front part, ready for the next print.
  printedTag->setPosition(kTagInside);
  printedTag->setOpacity(kUnprinted);
  hintAtBasket();
  if (!std::exchange(basketPromptDone, true)) interruptWith("put it back in the basket.mp3");
}

void WeightView1::bag(const Slot& slot) {
  itemHeld = false;
  backButton->setVisible(true);
  // The slot takes over the item's present picture, so a bag or a loose vegetable looks the same
  // in the basket. Making it opaque also marks the slot as taken.
  slot.picture->setPicture(item->file());
  slot.picture->setOpacity(kOpaque);
  slot.tag->setPosition(itemTag->position());
  slot.tag->setOpacity(kOpaque);
  // Without its tag the item can't be taken again until the next one is stuck on.
  itemTag->setOpacity(kClear);
  item->setPosition(kItemWaits);
  item->setZ(kItemZ);
  W1_prtcl->ResetParticle(Burst::ToolComplete, slot.picture->position(), 0.2f, false);
  audio().play("Put Sound.mp3");
  customer->HappyAnimation();
  scheduleOnce(&WeightView1::VegeTableCome, 0.5f);
}

// Sends back whatever is held, and does nothing more than show the back button if that is nothing.
// printTag calls it too, for example when the item is grabbed within the 0.2 s between pressing
// the button and the print.
void WeightView1::letGo() {
  backButton->setVisible(true);
  if (std::exchange(tagHeld, false)) {
    glide(printedTag, moveTo(0.1f, kTagOut));
    printedTag->setZ(kLooseTagZ);
    hintAtTag();
  }
  if (std::exchange(itemHeld, false)) {
    // Waits for the 0.1 s glide, so the shadow returns together with the item.
    scaleShadow->run(sequence(delay(0.1f), show()));
    glide(item, moveTo(0.1f, returnPoint));
    item->setZ(kItemZ);
    hintAtBasket();
  }
}

void WeightView1::hintAtTag() { W1_hint->OneWayHintAnimation(2, {475, 275}, {816, 372}, 2); }

void WeightView1::hintAtBasket() { W1_hint->OneWayHintAnimation(2, {802, 380}, {121, 131}, 2); }
