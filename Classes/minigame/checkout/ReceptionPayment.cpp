/*
 * Plays the second half of the checkout, in which money is dragged into the till and the bill to
 * the customer. moveToTill slides the counter along and deals the money, ChangeOpenMachine opens
 * the drawer, and a touched piece then goes through takeMoney and moveMoney to end in either
 * sortInto or dropMoney. Sorting the last piece leads to MoneyDone, which brings out the bill for
 * takeBill, moveBill and dropBill. A piece's tag holds its value, its opacity tells whether it is
 * in play, and grabbedMoney is the index of the held piece, empty when there is none.
 */
#include "Classes/minigame/checkout/Reception_View.h"

namespace {

constexpr int kNotes = 2;  // the first pieces in the hand are notes, the rest coins
constexpr int kHandZ = 9;
// Where a coin counts as sorted, for each of the two kinds.
constexpr std::array compartmentRect{Rect{630, 193, 30, 70}, Rect{746, 185, 30, 70}};

// In mainLayer's coordinates: once the layer has slid by -329, x 1196 lies at 867 in the window,
// close to the customer at 892.
constexpr Point kCustomersHand{1196, 406};
constexpr float kBillLift = 100;
// The bill hangs above the finger, so the hint ends below the hand.
constexpr Point kBillHintStart{417, 426};
constexpr Point kBillHintEnd{1229, 266};

}  // namespace

// The wait of 2.8 s outlasts the last good's way out, which ShowLight starts at the same moment
// and which takes 1.5 + 1 = 2.5 s. The customer is no child of mainLayer and so needs a move apart
// from the counter's.
void Reception_View::moveToTill() {
  mainLayer->run(sequence(delay(2.8f), moveTo(1, {-329, 0}), call(this, &Reception_View::ChangeOpenMachine)));
  customer->run(sequence(delay(3.5f), moveTo(1.5f, {892, customer->position().y}),
                         scaleTo(0, -customer->scaleX(), customer->scaleY())));
  customerMoneyCount = randomInt(4, 5);
  // All the pieces get a value, but those past customerMoneyCount stay clear and out of play. A
  // count of 4 gives two notes and two coins.
  for (int i = 0; Picture * piece : customerMoney) {
    piece->setTag(i < kNotes ? randomInt(kFirstNote, kSecondNote) : randomInt(kFirstCoin, kSecondCoin));
    piece->setPicture(numbered("RV_BigMoney", piece->tag()));
    if (i++ >= customerMoneyCount) continue;
    piece->setOpacity(kTappable);
    piece->setScale(0);
  }
}

void Reception_View::ChangeOpenMachine() {
  audio().play("Drawer open.mp3");
  tillMachine->setTexture("Rv_MachineOpen1.png");
  for (Picture* money : tillMoney) money->setOpacity(kOpaque);
  for (Picture* piece : std::span(customerMoney).first(customerMoneyCount)) piece->run(scaleTo(0.7f, 1));
  customer->silence();
  say("Give the change.mp3");
  scheduleOnce(&Reception_View::ShowHint, 2);
}

void Reception_View::promptOnce(bool& played, std::string_view line) {
  if (played) return;
  played = true;
  customer->silence();
  interruptWith(line);
}

void Reception_View::takeMoney(const Touch& touch) {
  // The loop goes on after a hit, because ManageZorder draws later pieces higher: the last hit is
  // the one on top.
  for (std::size_t i = 0; i < customerMoney.size(); ++i) {
    const Picture* piece = customerMoney[i];
    if (!isTouched(piece, touch) || !isTappable(piece) || !piece->isShown()) continue;
    promptOnce(moneyPromptPlayed, "Arrange the money on the right place.mp3");
    unschedule(&Reception_View::ShowHint);
    grabbedMoney = i;
    TapSound();
    RV_hint->HideHint();
  }
}

// Needs a held piece. sortInto empties grabbedMoney, so nothing may read it after that call.
void Reception_View::moveMoney(const Touch& touch) {
  Picture* piece = customerMoney[*grabbedMoney];
  carry(piece, touch, 80);
  if (Picture* slot = slotFor(piece)) sortInto(slot);
}

// A note must meet an empty place of its value; a coin only its compartment, whose places fill in turn.
Picture* Reception_View::slotFor(const Picture* piece) const {
  // A clear slot is an empty one. Coin 3 is tested against compartmentRect[0], coin 4 against
  // compartmentRect[1].
  const auto found = std::ranges::find_if(drawerSlot, [&](const Picture* slot) {
    if (slot->tag() != piece->tag() || slot->opacity() != kClear) return false;
    return piece->box().intersects(slot->tag() < kFirstCoin ? slot->box() : compartmentRect[slot->tag() - kFirstCoin]);
  });
  return found == drawerSlot.end() ? nullptr : *found;
}

void Reception_View::sortInto(Picture* slot) {
  backButton->setVisible(true);
  slot->setOpacity(kOpaque);
  slot->run(scaleTo(0.7f, 1));
  RV_prtcl->ResetParticle(Burst::ToolComplete, slot->position(), 0.7f, false);
  scheduleOnce(&Reception_View::CoinSound, 0.7f);
  customerMoney[*grabbedMoney]->setOpacity(kClear);
  // No slot has the tag -1, so a sorted piece can find no second place.
  customerMoney[*grabbedMoney]->setTag(kSorted);
  grabbedMoney.reset();
  // The 0.8 s let the slot's shrinking and the coin sound, both due at 0.7 s, come before the
  // drawer closes.
  if (++moneyPlacedCount == customerMoneyCount) scheduleOnce(&Reception_View::MoneyDone, 0.8f);
  pleaseCustomer();
  scheduleOnce(&Reception_View::ShowHint, 2);
}

void Reception_View::dropMoney() {
  // carry has raised the piece to kHeldZ, so the hand's drawing order is set again once the piece
  // is home.
  glide(customerMoney[*grabbedMoney],
        sequence(moveTo(0.1f, customerMoneyPosition[*grabbedMoney]), call(this, &Reception_View::ManageZorder)));
  holdInputFor(0.01f);
  grabbedMoney.reset();
  scheduleOnce(&Reception_View::ShowHint, 1);
}

void Reception_View::ManageZorder() {
  for (int z = kHandZ; Picture * piece : customerMoney) piece->setZ(z++);
}

// Shows a piece that a touch on its centre really takes: where pieces overlap, the last one wins.
void Reception_View::ShowHint() {
  std::vector<std::pair<Point, Point>> ways;
  for (auto piece = customerMoney.begin(); piece != customerMoney.end(); ++piece) {
    const Point from = (*piece)->position();
    const auto covers = [&](const Picture* other) {
      // A piece covered by one of the same value may still be shown, since the way to the drawer
      // holds for both.
      return isTappable(other) && other->box().contains(from) && other->tag() != (*piece)->tag();
    };
    if (!isTappable(*piece) || std::any_of(piece + 1, customerMoney.end(), covers)) continue;
    for (const Picture* slot : drawerSlot) {
      if (slot->tag() == (*piece)->tag()) ways.emplace_back(from, slot->position());
    }
  }
  // Reached with nothing to show after the last piece, because sortInto schedules a hint every
  // time.
  if (ways.empty()) return;
  const auto [from, to] = randomOf(ways);
  RV_hint->OneWayHintAnimation(2, from, to, 3);
}

void Reception_View::CoinSound() { audio().play("Coin Put in Drawer.mp3"); }

void Reception_View::MoneyDone() {
  audio().play("Drawer close.mp3");
  tillMachine->setTexture("Rv_MachineClose.png");
  for (Picture* money : tillMoney) money->setOpacity(kClear);
  for (Picture* slot : drawerSlot) slot->setOpacity(kClear);
  tillMachine->run(repeat(sequence(rotateTo(0.01f, 7), rotateTo(0.01f, -7), rotateTo(0.01f, 0)), 5));
  // The bill starts with no height and its anchor at the foot, so it grows upwards; takeBill
  // refuses it until it has its full height.
  bill->run(scaleTo(0.5f, 1));
  audio().play("bill come out from machine.mp3");
  scheduleOnce(&Reception_View::TearSound, 0.8f);
  showBillHint();
}

void Reception_View::TearSound() { audio().play("bill tear.mp3"); }

void Reception_View::showBillHint() { RV_hint->OneWayHintAnimation(1, kBillHintStart, kBillHintEnd, 2); }

bool Reception_View::takeBill(const Touch& touch) {
  if (!isTouched(bill, touch) || bill->scaleY() != 1 || !bill->isVisible()) return false;
  TapSound();
  billGrabbed = true;
  RV_hint->HideHint();
  promptOnce(billPromptPlayed, "Take your bill.mp3");
  return true;
}

void Reception_View::moveBill(const Touch& touch) {
  carry(bill, touch, kBillLift);
  if (!bill->box().contains(kCustomersHand)) return;
  backButton->setVisible(true);
  bill->setVisible(false);
  // Ends the drag at once, so that neither a further move nor the lifting of the finger acts on
  // the bill again.
  billGrabbed = false;
  scheduleOnce(&Reception_View::LevelComplete, 1.5f);
  RV_prtcl->ResetParticle(Burst::PhaseComplete, {}, 0.5f, true);
  customer->silence();
  say("Thank You.mp3");
  customer->thank(Customer::Way::AtOnce);
}

void Reception_View::dropBill() {
  billGrabbed = false;
  glide(bill, sequence(moveTo(0.1f, kBillPlace), KxZorderLocal::create(3)));
  showBillHint();
}

void Reception_View::LevelComplete() { showCompletionBoard(); }
