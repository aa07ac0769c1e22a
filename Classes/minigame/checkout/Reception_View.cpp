/*
 * Builds the checkout scene and sends each touch to the good, the money or the bill. CreateAll
 * sets everything up unseen or out of the way and starts the round with ChangeItem; the later
 * stages wake their pieces by changing opacity or scale. A touch is offered to all three stages,
 * and the grab each of them keeps decides who gets the moves and the lift. carry and
 * pleaseCustomer are shared by the stages.
 */
#include "Classes/minigame/checkout/Reception_View.h"

namespace {

constexpr FrameSettings kFrame{.screenName = "Reception_View"};

constexpr CustomerSettings kCustomer{
    .boyPlace = {157, 165},
    .girlPlace = {157, 190},
    .scales = {0.85f, 0.85f, 0.65f, 0.65f},
    .narrow = true,
    .freedByIdleStep = false,
};

constexpr Point kTillPlace{579, 337};
constexpr Point kLightPlace{828, 213};

struct Money {
  int value;
  Point place;
};
constexpr std::array<Money, 11> kTillMoney{{{1, {446, 185}},
                                            {1, {438, 183}},
                                            {1, {429, 183}},
                                            {2, {544, 183}},
                                            {2, {532, 184}},
                                            {3, {623, 222}},
                                            {3, {634, 176}},
                                            {3, {655, 129}},
                                            {4, {740, 217}},
                                            {4, {708, 171}},
                                            {4, {748, 133}}}};
// slotFor takes the first empty slot that fits, so this is the order in which coins fill a
// compartment: the first coin of value 3 goes to {651, 205}, the second to {623, 143}. Four places
// for each value are enough, as at most two notes and three coins are dealt.
constexpr std::array<Money, 16> kDrawerSlots{{{1, {419, 185}},
                                              {1, {413, 185}},
                                              {1, {406, 186}},
                                              {1, {403, 186}},
                                              {2, {529, 184}},
                                              {2, {524, 185}},
                                              {2, {516, 183}},
                                              {2, {512, 184}},
                                              {3, {651, 205}},
                                              {3, {623, 143}},
                                              {3, {601, 176}},
                                              {3, {653, 162}},
                                              {4, {700, 217}},
                                              {4, {746, 174}},
                                              {4, {711, 133}},
                                              {4, {730, 163}}}};

Picture* createUnseenMoney(Node* parent, const Money& money, int z) {
  Picture* picture = createSprite(parent, numbered("RV_SmallMoney", money.value), money.place, z);
  // Clear has two meanings: for the till's own money, not yet shown; for a drawer slot, still
  // empty.
  picture->setOpacity(kClear);
  picture->setTag(money.value);
  return picture;
}

}  // namespace

Reception_View::Reception_View() : MiniGame(kFrame) {}

void Reception_View::CreateAll() {
  background = createSprite(this, "WV_background.png", kWindowCentre);
  // The customer belongs to the scene and not to mainLayer, so sliding the counter leaves the
  // customer in place.
  customer = Customer::create(*this, *this, kCustomer);
  mainLayer = add<Layer>();
  createCounter();
  createMoney();
  // The two clocks are parked pictures that serve only to run timed actions.
  scanBeepClock = createSprite(this, "Veg_Basket.png", kParked);
  happyClock = createSprite(this, "Veg_Basket.png", kParked);
  RV_prtcl = mainLayer->addAt<ParticleSetup>(kOverlayZ);
  // Hints and particles are children of mainLayer, so their points stay in line with the money and
  // the bill after the slide.
  RV_hint = mainLayer->addAt<HintAnimation>(kOverlayZ);
  scheduleOnce(&Reception_View::ChangeItem, 0.9f);
}

void Reception_View::createCounter() {
  beltStrip = createSprite(mainLayer, "RV_Table_Back.png", {-223, 149}, 1);
  createSprite(beltStrip, "RV_Table_Back.png", {-478, 136}, 1);
  createSprite(mainLayer, "RV_Table_.png", {508, 161}, 2);
  createSprite(mainLayer, "RV_Table_1.png", {1200, 164}, 2);
  tillMachine = createSprite(mainLayer, "Rv_MachineClose.png", kTillPlace, 3);
  priceLabel = mainLayer->addAt<Label>(6, "00.00", "Digital-7", 75);
  priceLabel->setPosition({492, 598});
  priceLabel->setColour(kBlack);
  createSprite(mainLayer, "Rv_MachineOpen_.png", kTillPlace, 3);
  bill = createSprite(mainLayer, "Rv_Bill.png", kBillPlace, 3);
  // Anchored at its foot and without height, the bill can later grow upwards out of the till.
  bill->setAnchor({0.5f, 0});
  bill->setScaleY(0);
  createSprite(mainLayer, "Rv_ScannerMachine.png", {904, 231}, 10);
  priceLight = createSprite(mainLayer, "Rv_Prise_Light.png", kLightPlace, 10);
  scannerRedLight = createSprite(mainLayer, "Rv_Scanner_Red_Light.png", kLightPlace, 10);
  for (Picture* light : {priceLight, scannerRedLight}) light->setVisible(false);
}

void Reception_View::createMoney() {
  for (const Money& money : kTillMoney) {
    tillMoney.push_back(createUnseenMoney(mainLayer, money, money.value == kFirstCoin ? 9 : 10));
  }
  // The index in customerMoney is also the index of the piece's home in customerMoneyPosition,
  // which dropMoney relies on. Picture and value are only stand-by here; moveToTill deals the real
  // ones.
  for (const Point place : customerMoneyPosition) {
    customerMoney.push_back(createSprite(mainLayer, "RV_BigMoney1.png", place, 9));
    customerMoney.back()->setOpacity(kClear);
  }
  for (const Money& slot : kDrawerSlots) {
    drawerSlot.push_back(createUnseenMoney(mainLayer, slot, 10));
    // Slots wait enlarged, so that sortInto can shrink them to size 1 as the money lands.
    drawerSlot.back()->setScale(slot.value < kFirstCoin ? 1.5f : 2.5f);
  }
}

void Reception_View::Start_Vocal() {
  audio().play("Time for billing.mp3");
  scheduleOnce(&Reception_View::Entry_Sound, 1.8f);
}

void Reception_View::Entry_Sound() {
  background->run(delay(1.5f));  // no praise over the line
  audio().play("Scan the items.mp3");
}

// The stages don't get in each other's way: money is clear until moveToTill, and the bill has no
// height until MoneyDone.
void Reception_View::onTouchesBegan(const Touch& touch) {
  takeItem(touch);
  takeMoney(touch);
  if (!takeBill(touch)) tapBackButton(touch);
}

// Each handler may end its own drag on the way, by scanning, sorting or handing over, and clears
// its grab when it does.
void Reception_View::onTouchesMoved(const Touch& touch) {
  if (itemGrabbed) moveItem(touch);
  if (grabbedMoney) moveMoney(touch);
  if (billGrabbed) moveBill(touch);
}

void Reception_View::onTouchesEnded(const Touch&) {
  // carry hid the button. What was already delivered during the move has no grab left, so only a
  // piece still held is sent back here.
  backButton->setVisible(true);
  if (itemGrabbed) dropItem();
  if (grabbedMoney) dropMoney();
  if (billGrabbed) dropBill();
}

// What is held is drawn above the finger, where the child can see it.
void Reception_View::carry(Picture* held, const Touch& touch, float lift) {
  followFinger(held, touch, {0, lift});
  held->setZ(kHeldZ);
  backButton->setVisible(false);
}

void Reception_View::pleaseCustomer() {
  // While happyClock is occupied, for 5 to 8 s, further successes bring no new animation.
  if (!isTappable(happyClock)) return;
  customer->HappyAnimation();
  occupyFor(happyClock, randomReal(5, 8));
}
