/*
 * Runs the sale of one drink. Coins dragged to the slot raise the credit, and each sign whose
 * price is covered lights up. Tapping a lit sign takes the price off and brings out the drink, and
 * dragging that to the customer's hand ends the game. A sign's state is kept in its opacity, and
 * draggedCoin and draggedDrink say what the finger holds. Each of the two is cleared as soon as
 * its goal is reached, so the rest of the drag has no effect.
 */
#include "Classes/minigame/drinks/phase_coldDrinkview2.h"

#include "Classes/minigame/Dragging.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "phase_coldDrinkview2",
    .openingLineDelay = 0.5f,
    .hidesPromotion = true,
    .squeeze = {FrameSettings::Squeezed::SceneLayer, 0.8f, 1.27f},
    .back = {.x = 61 - 123.2f, .narrow = false},
    .boardDelay = 1,
    .popups = {.narrowButtons = false, .boardSpread = 132},
};

constexpr CustomerSettings kCustomer{.boyPlace = {187, 127}, .girlPlace = {187, 127}, .keepsEveryVoiceId = false};

constexpr std::array<DrinkPlace, kDrinks> kPlaces{{{580, 532, 462, 582},
                                                   {669, 532, 462, 582},
                                                   {744, 532, 462, 582},
                                                   {580, 382, 322, 437},
                                                   {669, 382, 322, 437},
                                                   {744, 382, 322, 437},
                                                   {580, 250, 185, 295},
                                                   {669, 250, 185, 295},
                                                   {744, 250, 185, 295}}};

// Money is counted in whole tenths. A coin carries its kind in its tag.
constexpr std::array<int, kDrinks> kPrices{30, 15, 20, 5, 30, 25, 20, 20, 25};
// The kind also picks the coin's pictures. A small coin is worth 1 tenth and shows as 0.10, a
// large one 10 tenths or 1.00.
constexpr int kSmallCoin = 1;
constexpr int kLargeCoin = 2;
constexpr int kMostCoins = 9;
constexpr int valueOf(int kind) { return kind == kSmallCoin ? 1 : 10; }

// A sign's opacity. One that was never lit is opaque.
constexpr std::uint8_t kLit = 254;
// One step from kLit cannot be seen, but a tap needs exactly kLit, so a spent sign and one never
// lit both ignore it.
constexpr std::uint8_t kSpent = 253;

constexpr Point kFingerOffset{0, 50};
constexpr Rect kSlot{840, 473, 47, 8};
constexpr Point kSlotPoint{865, 477};
constexpr Point kDispensePoint{858, 238};
constexpr Rect kHand{162, 250, 54, 82};

constexpr std::array kWrongDrinkVoices{"not this one.mp3", "thats incorrect.mp3", "thats wrong.mp3"};

}  // namespace

phase_coldDrinkview2::phase_coldDrinkview2() : MiniGame(kFrame) {}

void phase_coldDrinkview2::CreateAll() {
  par_colddrinkview2 = addAt<ParticleSetup>(kOverlayZ);
  hint_colddrinkview2 = addAt<HintAnimation>(kOverlayZ);
  background = createSprite(this, "coldrinkview2_bg.png", kWindowCentre);
  customer = Customer::create(*this, *this, kCustomer);
  coinPlate = createSprite(this, "coldrinkview2_Plate.png", {195, 184});
  // Entry d - 1 is the place of drink d, counted from 1. If the first entry is 4, drink 1 stands
  // at kPlaces[3], the start of the middle shelf.
  const std::vector<int> placeOfDrink = dealDistinct(kDrinks, 1, kDrinks);
  // Any entry is a random number from 1 to 9, so one of them serves as the wanted drink. It is
  // read as a drink here, not as a place.
  wantedDrink = placeOfDrink[4];
  Picture* bubble =
      createSprite(this, "coldrinkview2_Thinking-Bubble.png", customer->isBoy() ? Point{300, 550} : Point{322, 594});
  createSprite(bubble, drinkPicture(wantedDrink), {80, 110});
  // The pile depends on the price, so the wanted drink must be chosen first.
  createPile(kPrices[wantedDrink - 1]);

  createSprite(this, "candyview2_Freez-Shadow.png", {745, 220});
  createSprite(this, "candyview2_Freez.png", {690, 419});
  creditLabel = createCreditDisplay(this, "Times New Roman Bold", {860, 562});
  for (int drink = 1; drink <= kDrinks; ++drink) {
    // Signs are added in drink order, which lets onewayHint() find the wanted one at wantedDrink -
    // 1.
    signs.push_back({drink, kPrices[drink - 1], stockDrink(this, drink, kPlaces[placeOfDrink[drink - 1] - 1], 1)});
  }
  hintSoon();
  scheduleOnce(&phase_coldDrinkview2::funsoundON, 2.5f);
}

// Coins until they are worth more than the price; a small one only if large ones could still make up the rest.
void phase_coldDrinkview2::createPile(int price) {
  for (int total = 0; total <= price;) {
    const int placesAfterThis = kMostCoins - static_cast<int>(coins.size()) - 1;
    // Keeps the pile within nine coins. At a price of 30, after six small coins the total is 6
    // with three places left. Another small one could reach only 7 + 20 = 27, so large ones are
    // forced: 16, 26, 36.
    const bool smallWillDo = total + valueOf(kSmallCoin) + placesAfterThis * valueOf(kLargeCoin) > price;
    const int kind = smallWillDo ? randomInt(kSmallCoin, kLargeCoin) : kLargeCoin;
    const Point home = randomPoint({88, 183}, {262, 209});
    const Coin coin{createSprite(this, numbered("colddrinkview2_usecoin", kind), home, 5),
                    createSprite(this, numbered("colddrinkview2_coin", kind), kParked, 10)};
    // The tag is read back by insertCoin() to find the coin's value.
    coin.lying->setTag(kind);
    coin.upright->setVisible(false);
    coins.push_back(coin);
    total += valueOf(kind);
  }
}

void phase_coldDrinkview2::speak(std::string_view line) {
  // Silences the customer first, so that two voices do not overlap.
  customer->silence();
  audio().play(line);
}

void phase_coldDrinkview2::Start_Vocal() {
  speak(customer->isBoy() ? "he  want some cold drink help her.mp3" : "she want some cold drink help her.mp3");
}

void phase_coldDrinkview2::onTouchesBegan(const Touch& touch) {
  for (const Coin& coin : coins) {
    if (isTouched(coin.lying, touch) && isTappable(coin.lying)) takeCoin(coin);
  }
  for (const Sign& sign : signs) {
    // More than one sign can be lit, as every price within the credit counts, not just the wanted
    // drink's.
    if (isTouched(sign.light, touch) && sign.light->opacity() == kLit) dispense(sign);
  }
  for (Picture* drink : dispensedDrinks) {
    if (!isTouched(drink, touch) || !drink->isShown()) continue;
    TapSound();
    cancelHint();
    draggedDrink = drink;
  }
  // The back button can be tapped only until the first drink is out.
  if (!dispensed) tapBackButton(touch);
}

void phase_coldDrinkview2::onTouchesMoved(const Touch& touch) {
  if (!draggedCoin && !draggedDrink) return;
  backButton->setVisible(false);
  if (draggedCoin) {
    // The pictures are exchanged on the first move, so a tap without a drag leaves the coin lying
    // as it was.
    draggedCoin->lying->setVisible(false);
    draggedCoin->upright->setVisible(true);
    followFinger(draggedCoin->upright, touch, kFingerOffset);
    // The coin goes in as soon as it touches the slot, without the finger being lifted.
    if (draggedCoin->upright->box().intersects(kSlot)) insertCoin();
  } else {
    followFinger(draggedDrink, touch, kFingerOffset);
    if (draggedDrink->box().intersects(kHand)) handOver();
  }
}

void phase_coldDrinkview2::onTouchesEnded(const Touch&) {
  backButton->setVisible(true);
  // Only a coin still held returns to the plate. After insertCoin() the pointer is null, so the
  // used coin stays hidden.
  if (draggedCoin) {
    draggedCoin->upright->setVisible(false);
    draggedCoin->lying->setVisible(true);
  }
  if (draggedDrink) glide(draggedDrink, moveTo(0.1f, kDispensePoint));
  if (draggedCoin || draggedDrink) hintSoon();
  draggedCoin = nullptr;
  draggedDrink = nullptr;
}

void phase_coldDrinkview2::takeCoin(const Coin& coin) {
  customer->glance("Down");
  TapSound();
  // The prompt plays once, with the first coin taken after it has become due. A coin taken earlier
  // does not use it up.
  if (coinPromptDue) speak("put the coins as per your cold drink.mp3");
  coinPromptDue = false;
  // Points into the coins vector, which must not grow or shrink after CreateAll().
  draggedCoin = &coin;
  cancelHint();
}

void phase_coldDrinkview2::insertCoin() {
  speak("Coin put in machine.mp3");
  addCredit(valueOf(draggedCoin->lying->tag()));
  draggedCoin->upright->setPosition(kSlotPoint);
  draggedCoin->upright->run(scaleTo(0.2f, 0));
  // An occupied coin can no longer be taken, and onewayHint() passes it over.
  draggedCoin->lying->setOpacity(kOccupied);
  draggedCoin = nullptr;
  hintSoon();
  for (const Sign& sign : signs) {
    // A credit of 20 lights the signs at 5, 15 and 20 but not those at 25 and 30.
    if (sign.price > credit) continue;
    sign.light->setTexture("colddrinkview2_Lighton.png");
    sign.light->setOpacity(kLit);
  }
}

void phase_coldDrinkview2::addCredit(int tenths) {
  credit += tenths;
  // Only the text uses a fraction. The credit stays a whole number, so comparing it with a price
  // is exact.
  creditLabel->setText(withTwoDecimals(static_cast<float>(credit) / 10));
}

void phase_coldDrinkview2::dispense(const Sign& chosen) {
  customer->glance("Left");
  speak("Item come out in Vending Machine Tap.mp3");
  // Set before the next hint runs, as it turns the hint from coins to carrying the drink.
  dispensed = true;
  // Plate and coins go away together, so paying ends with the first drink.
  park(coinPlate);
  for (const Coin& coin : coins) park(coin.lying);
  if (chosen.drink != wantedDrink) speak(randomOf(kWrongDrinkVoices));
  cancelHint();
  hintSoon();
  // This is a list because credit left over may buy a second drink before the first is handed
  // over.
  Picture* drink = dispensedDrinks.emplace_back(createSprite(this, drinkPicture(chosen.drink), kDispensePoint));
  drink->setScale(0);
  drink->run(scaleTo(0.2f, 0.7f));
  // The price comes off before the signs are checked, so they are compared with what is left. From
  // 36, a drink at 30 leaves 6: the sign at 5 stays lit and the others are spent. The chosen sign
  // is spent even if the rest would cover it again.
  addCredit(-chosen.price);
  for (const Sign& sign : signs) {
    if (&sign != &chosen && sign.price <= credit) continue;
    sign.light->setTexture(kUnlitSign);
    sign.light->setOpacity(kSpent);
  }
}

void phase_coldDrinkview2::handOver() {
  cancelHint();
  // The drink may still be growing out of the machine or gliding back, and that would work against
  // the shrinking.
  draggedDrink->stopActions();
  draggedDrink->run(scaleTo(0.2f, 0));
  // Out of the list, the drink cannot be picked up again. This needs the pointer, so it is cleared
  // afterwards.
  std::erase(dispensedDrinks, draggedDrink);
  draggedDrink = nullptr;
  customer->cheerSoon();
  speak("thank you so much.mp3");
  par_colddrinkview2->ResetParticle(Burst::ToolComplete, {194, 293}, 0.1f, true);
  scheduleOnce(&phase_coldDrinkview2::viewComplete, 1);
}

void phase_coldDrinkview2::cancelHint() {
  // Both are needed: one stops a hint still waiting, the other hides one already showing.
  unschedule(&phase_coldDrinkview2::onewayHint);
  hint_colddrinkview2->HideHint();
}

void phase_coldDrinkview2::onewayHint() {
  if (dispensed) return hint_colddrinkview2->OneWayHintAnimation(0.1f, {860, 187}, {186, 251}, 1);
  std::vector<Point> lying;
  for (const Coin& coin : coins) {
    if (isTappable(coin.lying)) lying.push_back(coin.lying->position());
  }
  // The pile is always worth more than the wanted drink, so once every coin is in, its sign is lit
  // and the arrow can point there.
  if (lying.empty()) {
    hint_colddrinkview2->ShowArrowHint(signs[wantedDrink - 1].light->position() + Point{0, 50}, 0, 1, Bob::Down);
  } else {
    // The path is the finger's, not the coin's. A carried coin is 50 above the finger, so the path
    // starts 50 below the coin and ends below the slot.
    hint_colddrinkview2->OneWayHintAnimation(0.1f, randomOf(lying) - kFingerOffset, {859, 421}, 1);
  }
}

void phase_coldDrinkview2::viewComplete() {
  par_colddrinkview2->ResetParticle(Burst::PhaseComplete, {}, 0.1f, true);
  showCompletionBoard();
}
