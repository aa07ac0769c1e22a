/*
 * Brings the goods along the belt one at a time and lets each be dragged over the scanner.
 * ChangeItem puts a good on the belt, takeItem, moveItem and dropItem handle the drag, and scan
 * takes over as soon as the good meets the scanner. ShowLight then sends it off and either calls
 * ChangeItem again or, after the last good, hands over to moveToTill. itemCount drives this round
 * and must be raised before ShowLight reads it.
 */
#include "Classes/minigame/Praise.h"
#include "Classes/minigame/checkout/Reception_View.h"

namespace {

struct Good {
  std::string_view picture;
  float barcodeScale;
  Point barcodeOffset;  // from the good's centre
};
constexpr std::array kGoods{
    Good{"Veg_Move10.png", 0.9f, {0, -20}},        Good{"setview1_book1.png", 0.4f, {-5, 0}},
    Good{"setview1_catel1.png", 0.7f, {-3, -10}},  Good{"setview1_cup1.png", 0.6f, {-10, 10}},
    Good{"setview1_ink1.png", 0.6f, {0, -20}},     Good{"setview1_knitting1.png", 0.55f, {0, 0}},
    Good{"setview1_napkin1.png", 0.55f, {0, 15}},  Good{"setview1_pan1.png", 0.4f, {0, 0}},
    Good{"setview1_shampoo1.png", 0.4f, {-5, 10}}, Good{"setview1_tube1.png", 0.55f, {0, 15}},
};

constexpr Point kBeltStart{-144, 231};
constexpr Point kBeltEnd{144, 231};
constexpr Rect kScanner{694, 232, 50, 50};
constexpr Point kOnScanner{720, 220};
constexpr Point kPacked{1200, 232};

}  // namespace

void Reception_View::ChangeItem() {
  // itemCount starts at 1. scan raises it to 11 after the tenth good, and ShowLight then brings no
  // more.
  const Good& good = kGoods[itemCount - 1];
  currentItem = createNarrowSprite(mainLayer, good.picture, kBeltStart, 3);
  // As a child of the good, the barcode moves and goes away with it.
  createSprite(currentItem, "Wv_barcode.png", currentItem->size().centre() + good.barcodeOffset, 3)
      ->setScale(good.barcodeScale);
  showBeltHint();
  glide(currentItem, moveTo(1, kBeltEnd));
  beltStrip->run(moveBy(1, {160, 0}));
  BeltSound();
  scheduleOnce(&Reception_View::BeltSoundStop, 1.2f);
}

void Reception_View::BeltSound() { beltSoundId = audio().play("Conveyor belt.mp3", true); }

void Reception_View::BeltSoundStop() { audio().stop(beltSoundId); }

void Reception_View::showBeltHint() { RV_hint->OneWayHintAnimation(2, {160, 172}, {863, 222}, 3); }

void Reception_View::takeItem(const Touch& touch) {
  if (!currentItem || !isTouched(currentItem, touch) || !isTappable(currentItem)) return;
  itemGrabbed = true;
  RV_hint->HideHint();
  TapSound();
}

void Reception_View::moveItem(const Touch& touch) {
  carry(currentItem, touch, 100);
  if (currentItem->box().intersects(kScanner)) scan();
}

// Always to the end of the belt: a good that was caught on the move must not come to rest where it was caught.
void Reception_View::dropItem() {
  showBeltHint();
  itemGrabbed = false;
  if (!isBusy(currentItem)) glide(currentItem, moveTo(0.2f, kBeltEnd));
}

void Reception_View::scan() {
  currentItem->setPosition(kOnScanner);
  // Below the scanner machine at 10; ShowLight raises the good to 11, so it leaves in front.
  currentItem->setZ(9);
  currentItem->setOpacity(kOccupied);
  RV_prtcl->ResetParticle(Burst::ToolComplete, kOnScanner, 1.65f, true);
  itemGrabbed = false;
  ++itemCount;
  backButton->setVisible(true);
  // Eight goods at 1.25 make 10.00; the last two add 1 to 3 each, for a total of 12.00 to 16.00.
  priceTotal += priceTotal < 10 ? 1.25f : randomInt(1, 3);
  pleaseCustomer();
  Appreciation();
  holdInputFor(0.5f);
  scheduleOnce(&Reception_View::ShowLight, 0.5f);
}

void Reception_View::Appreciation() {
  // The background serves as the lock that spaces out the praises; Entry_Sound keeps it busy too.
  if (claim(background, randomInt(5, 8))) interruptWith(randomOf(kSevenPraises));
}

void Reception_View::ShowLight() {
  for (Picture* light : {priceLight, scannerRedLight}) light->run(blink(1.2f, 4));
  scheduleOnce(&Reception_View::PriceChange, 1.2f);
  scanBeepClock->run(sequence(delay(0.2f), repeat(KxSoundAction::create("Barcode scanner.mp3", 0.39f), 3)));
  Action pack = sequence(delay(1.5f), KxZorderLocal::create(11), moveTo(1, kPacked), fadeOut(0), place(kBeltStart));
  if (itemCount <= std::ssize(kGoods)) {
    // ChangeItem must come before removeSelf: it points currentItem at the new good before the old
    // one goes.
    currentItem->run(sequence(std::move(pack), call(this, &Reception_View::ChangeItem), removeSelf()));
  } else {
    // The last good is not removed, as currentItem still points to it and takeItem goes on reading
    // it.
    currentItem->run(std::move(pack));
    moveToTill();
  }
}

void Reception_View::PriceChange() { priceLabel->setText(withTwoDecimals(priceTotal)); }
