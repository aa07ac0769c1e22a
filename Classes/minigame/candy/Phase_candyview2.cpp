/*
 * Lets the child scoop candies from the plates into a customer's bag to meet the three wishes in
 * the bubble. A scoop released over a plate takes that plate's first candy; a fourth candy, or
 * moving the scoop to the bag, starts pour. pour schedules bagitemGenerate, which empties the
 * scoop and shows the new counts, and then Dustpanvisible, which puts the scoop back. A wish's
 * count falls when a candy is scooped but is shown only after a pour. When all wishes are met,
 * bagitemGenerate closes the bag and leads through appre to viewComplete.
 */
#include "Classes/minigame/candy/Phase_candyview2.h"

#include "Classes/minigame/candy/CandyTable.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Phase_candyView2",
    .openingLineDelay = 0.5f,
    .inputOffFor = 2,
    .hidesPromotion = true,
    .boardDelay = 1,
};

constexpr CustomerSettings kCustomer{
    .girlPlace = {197, 222},
    .narrow = true,
    .onlyType = 3,
    .happyCancelsIdle = false,
    .happyStopsVoice = false,
};

// In the order in which a released scoop tries them. Each gives its candies from the first to the last.
struct PlateLayout {
  int kind;
  Rect dropArea;
  std::vector<CandyPlace> candies;
};
// Every kind that createBubble can deal needs a plate here, since hintGenerate counts on finding
// one. A wish can ask for up to 5 candies, so no plate may have fewer; the shortest lists have
// just 5.
const std::array<PlateLayout, 8> kPlates{{
    {4,
     {346, 307, 135, 65},
     {{"Candy_(4)", {395, 349}},
      {"Candy_(2)", {368, 311}},
      {"Candy_(1)", {418, 370}},
      {"Candy_(3)", {422, 303}},
      {"Candy_(1)", {457, 328}, -20},
      {"Candy_(2)", {465, 364}}}},
    {3,
     {511, 287, 132, 89},
     {{"Chocolate_(8)", {629, 343}},
      {"Chocolate_(7)", {565, 372}},
      {"Chocolate_(5)", {539, 308}},
      {"Chocolate_(6)", {582, 335}},
      {"Chocolate_(5)", {609, 288}, 60}}},
    {2,
     {708, 293, 104, 78},
     {{"Lolipop_(19)", {727, 296}, -120},
      {"Lolipop_(19)", {772, 343}},
      {"Lolipop_(19)", {780, 290}, -180},
      {"Lolipop_(19)", {804, 304}, -110},
      {"Lolipop_(19)", {729, 367}}}},
    {1,
     {876, 300, 100, 65},
     {{"Rabbit_(20)", {960, 311}},
      {"Rabbit_(21)", {973, 373}},
      {"Rabbit_(22)", {937, 372}},
      {"Rabbit_(20)", {888, 366}, -50},
      {"Rabbit_(21)", {904, 323}},
      {"Rabbit_(22)", {886, 318}, -30}}},
    {5,
     {343, 85, 125, 65},
     {{"Jelly_(13)", {444, 72}},
      {"Jelly_(14)", {352, 88}},
      {"Jelly_(15)", {403, 116}},
      {"Jelly_(13)", {376, 150}},
      {"Jelly_(14)", {447, 146}},
      {"Jelly_(15)", {396, 78}}}},
    {6,
     {514, 61, 127, 91},
     {{"Heart_(12)", {535, 111}},
      {"Heart_(12)", {564, 149}},
      {"Heart_(12)", {590, 106}},
      {"Heart_(12)", {624, 144}},
      {"Heart_(12)", {543, 66}},
      {"Heart_(12)", {622, 64}}}},
    {7,
     {710, 64, 110, 89},
     {{"Chocolate_(9)", {733, 64}},
      {"Chocolate_(10)", {811, 139}},
      {"Chocolate_(10)", {727, 93}},
      {"Chocolate_(9)", {775, 128}},
      {"Chocolate_(10)", {752, 123}},
      {"Chocolate_(10)", {809, 79}},
      {"Chocolate_(9)", {806, 79}, -60},
      {"Chocolate_(9)", {721, 139}, -60}}},
    {8,
     {887, 72, 89, 85},
     {{"Lolipop_(16)", {887, 82}},
      {"Lolipop_(16)", {887, 139}},
      {"Lolipop_(16)", {949, 157}, -60},
      {"Lolipop_(16)", {956, 120}},
      {"Lolipop_(16)", {991, 107}},
      {"Lolipop_(16)", {920, 114}},
      {"Lolipop_(16)", {948, 72}, -60}}},
}};

constexpr std::array kPrompts{"HELP HER TO BUY SOME CANDIESE.mp3", "HELP HER TO BUY SOME CHOCOLATES.mp3"};
constexpr std::array<float, 3> kWishColumns{110, 200, 290};  // in the bubble
constexpr float kBubbleScale = 1.2f;

constexpr Point kScoopOffset{-70, -60};
constexpr Rect kPourArea{67, 247, 59, 46};
constexpr Point kPourPlace{111, 300};
constexpr std::size_t kScoopHolds = 4;
constexpr int kBagClosesAt = 20;

// Takes 0.4 seconds and is tilted furthest after 0.2; the times in pour depend on both.
Action tilt() { return sequence(rotateTo(0.2f, -30), rotateTo(0.2f, 0)); }

// Along one side of the window, from 0 to `side`: a node longer than the window is centred on it.
float inside(float at, float halfLength, float side) {
  // With a side of 1000, a half length of 100 turns -40 into 100 and 950 into 900. A half length
  // of 600 makes both bounds 500; without the min and max they would be 600 and 400, and
  // std::clamp needs a lower bound that does not exceed the upper.
  return std::clamp(at, std::min(halfLength, side / 2), std::max(side - halfLength, side / 2));
}

void bringInsideWindow(Node* node) {
  const Size half{node->box().width / 2, node->box().height / 2};
  node->setPosition(
      {inside(node->position().x, half.width, kWindow.width), inside(node->position().y, half.height, kWindow.height)});
}

}  // namespace

Phase_candyview2::Phase_candyview2() : MiniGame(kFrame) {}

void Phase_candyview2::CreateAll() {
  for (HintAnimation*& hint : hint_candyview2) hint = addAt<HintAnimation>(kOverlayZ);
  par_candyview2 = addAt<ParticleSetup>(kOverlayZ);
  background = createCandyShop(this);
  for (const PlateLayout& layout : kPlates) {
    Plate& plate = plates.emplace_back(layout.kind, layout.dropArea);
    for (const CandyPlace& candy : layout.candies)
      plate.candies.emplace_back(createCandy(this, candy, 0))->setTag(layout.kind);
  }
  customer = Customer::create(*this, *this, kCustomer);
  createBubble();
  // The pictures are numbered from 1, while bag is indexed from 0. Their z of 2 puts them in front
  // of the falling candies, which have 1.
  for (int part = 1; Picture * &picture : bag)
    picture = createNarrowSprite(this, numbered("candyview2_bag", part++), {94, 188}, 2);
  scoopRest = createNarrowSprite(this, "candyview2_dustpanPanel.png", {174, 52}, 2);
  scoopInHand = createNarrowSprite(this, "candyview2_dustpanUse.png", kParked);
  scheduleOnce(&Phase_candyview2::hintGenerate, 0);
}

void Phase_candyview2::createBubble() {
  thoughtBubble = createSprite(this, "candyview2_Bubble.png", {462, 666});
  thoughtBubble->setScale(kBubbleScale * BTN_ScaleX, kBubbleScale);
  Action squeeze =
      sequence(scaleTo(0.1f, BTN_ScaleX, kBubbleScale), scaleTo(0.1f, kBubbleScale * BTN_ScaleX, kBubbleScale));
  thoughtBubble->run(sequence(delay(0.5f), repeat(std::move(squeeze), 2)));
  for (const int kind : dealDistinct(kWishColumns.size(), 1, kPlates.size())) {
    // wishes gains its entry at the end of each round, so its size is the index of the column:
    // 110, then 200, then 290.
    const float column = kWishColumns[wishes.size()];
    const int count = randomInt(2, 5);
    Picture* wishIcon = createSprite(thoughtBubble, kindPicture(kind), {column, 75});
    wishIcon->setScale(0.84f * BTN_ScaleX, 0.84f);
    wishIcon->setTag(kind);
    auto* label = thoughtBubble->add<Label>(std::to_string(count), "Ebrima", 25);
    label->setPosition({column, 32});
    label->setColour(kBlack);
    wishes.push_back({kind, count, label});
  }
}

void Phase_candyview2::Start_Vocal() { audio().play(randomOf(kPrompts)); }

void Phase_candyview2::onTouchesBegan(const Touch& touch) {
  // The last tilt ends 0.1 seconds before the scoop goes back, so a running action alone would not
  // cover the whole pour; the pending Dustpanvisible closes that gap.
  const bool pouring = isBusy(scoopInHand) || isScheduled(&Phase_candyview2::Dustpanvisible);
  carrying = (isTouched(scoopRest, touch) && scoopRest->isVisible()) || (isTouched(scoopInHand, touch) && !pouring);
  if (carrying) {
    TapSound();
    cancelHints();
  } else {
    tapBackButton(touch);
  }
}

void Phase_candyview2::onTouchesMoved(const Touch& touch) {
  if (!carrying) return;
  backButton->setVisible(false);
  // The first move swaps the resting scoop for the carried one. Whether the resting one is visible
  // later tells a tap from a drag.
  scoopRest->setVisible(false);
  scoopInHand->setPosition(toLocal(touch.location) + kScoopOffset);
  // A finger at (170, 330) puts the scoop at (100, 270), inside the pour area, and it pours
  // without being let go.
  if (!scoopInHand->box().intersects(kPourArea)) return;
  pour(0, 0.1f);
  endCarry();
}

void Phase_candyview2::onTouchesEnded(const Touch&) {
  backButton->setVisible(true);
  if (!carrying) return;
  customer->glance("Right");
  // Called even for a mere tap, because the touch has cancelled the hints and they must be
  // scheduled again.
  endCarry();
  if (scoopRest->isVisible()) return;  // only tapped: it has not left its place
  const auto plate =
      std::ranges::find_if(plates, [this](const Plate& p) { return scoopInHand->box().intersects(p.dropArea); });
  // Done after the search, so that the plate is judged by where the child let go and not by the
  // shifted place.
  bringInsideWindow(scoopInHand);
  if (plate == plates.end()) return;
  dustpanAction();
  // The first plate that the scoop overlaps counts even when it is empty: the scoop tilts and
  // takes nothing.
  if (!plate->candies.empty()) fundustpanitemgenerate(*plate);
}

void Phase_candyview2::endCarry() {
  carrying = false;
  scheduleOnce(&Phase_candyview2::hintGenerate, 3);
}

void Phase_candyview2::dustpanAction() { scoopInHand->run(tilt()); }

void Phase_candyview2::fundustpanitemgenerate(Plate& plate) {
  audio().play("Cookies_Put in Jar.mp3");
  Picture* candy = plate.candies.front();
  plate.candies.pop_front();
  candy->setVisible(false);
  // One copy rides in the scoop as its child. The other waits above the bag at scale 0 until
  // bagitemGenerate shows it and shrinks the first away.
  const Scooped copies{createSprite(scoopInHand, candy->file(), randomPoint({48, 48}, {100, 70})),
                       createSprite(this, candy->file(), {86, 280}, 1)};
  copies.scoopCandy->setTag(++candiesTaken);
  copies.bagCandy->setScale(0);
  scooped.push_back(copies);
  for (Wish& wish : wishes) {
    // The wishes are of different kinds, so at most one changes. A count stops at 0, though more
    // candies of that kind can still be scooped.
    if (wish.wishKind == plate.kind && wish.wishCount > 0) --wish.wishCount;
  }
  // The wait of 0.4 lets the tilt from dustpanAction finish first.
  if (scooped.size() == kScoopHolds) pour(0.4f, 0.3f);
}

// The candies fall when the scoop is tilted furthest, and it goes back to its place just after it is level again.
void Phase_candyview2::pour(float wait, float travel) {
  scoopInHand->run(sequence(delay(wait), moveTo(travel, kPourPlace), tilt()));
  // For a full scoop, 0.4 of waiting and 0.3 of travel put the fall at 0.9 seconds and the return
  // at 1.2; for a scoop moved to the bag they come at 0.3 and 0.6.
  scheduleOnce(&Phase_candyview2::bagitemGenerate, wait + travel + 0.2f);
  scheduleOnce(&Phase_candyview2::Dustpanvisible, wait + travel + 0.5f);
}

void Phase_candyview2::bagitemGenerate() {
  for (const Scooped& copies : scooped) {
    copies.scoopCandy->setScale(0);
    copies.bagCandy->setScale(1);
    copies.bagCandy->run(moveTo(0.2f, randomPoint({76, 142}, {106, 165})));
  }
  // Without this the next pour would drop the same candies again, and the count towards a full
  // scoop would not start afresh.
  scooped.clear();
  audio().play("Put Sound.mp3");
  for (const Wish& wish : wishes) showCount(wish);
  const bool allMet = std::ranges::all_of(wishes, [](const Wish& wish) { return wish.wishCount == 0; });
  if (!allMet && candiesTaken != kBagClosesAt) return customer->cheerSoon();
  bag[0]->setPicture("candyview2_Bagclose.png");
  bag[1]->setVisible(false);
  // endCarry may have left a hint due 3 seconds after the release, which would otherwise turn up
  // during the ending.
  cancelHints();
  scheduleOnce(&Phase_candyview2::appre, 0.3f);
}

void Phase_candyview2::showCount(const Wish& wish) {
  if (wish.wishCount > 0) return wish.wishCountLabel->setText(std::to_string(wish.wishCount));
  wish.wishCountLabel->setVisible(false);
  audio().play("right tick.mp3");
  createSprite(thoughtBubble, "cupcake_Rightmark.png", {wish.wishCountLabel->position().x + 10, 65})->setScale(0.7f);
}

void Phase_candyview2::Dustpanvisible() {
  park(scoopInHand);
  scoopRest->setVisible(true);
}

void Phase_candyview2::cancelHints() {
  unschedule(&Phase_candyview2::hintGenerate);
  for (HintAnimation* hint : hint_candyview2) hint->HideHint();
}

void Phase_candyview2::hintGenerate() {
  std::vector<Point> wanted;
  for (const Wish& wish : wishes) {
    if (wish.wishCount == 0) continue;
    for (const Picture* candy : std::ranges::find(plates, wish.wishKind, &Plate::kind)->candies)
      wanted.push_back(candy->position());
  }
  // Nothing is pointed at once every count is 0, even while the last candies are still in the
  // scoop.
  if (wanted.empty()) return;
  constexpr Point kAbove{0, 80};
  const Point candy = randomOf(wanted);
  // The upturned hand's tip lies to the right of its point, and would miss the handle of the carried scoop.
  const Point from = scoopRest->isVisible() ? scoopRest->position() : scoopInHand->position() - Point{25, 0};
  hint_candyview2[0]->ShowArrowHint(candy + Point{0, 100}, 0, 1, Bob::Down);
  hint_candyview2[1]->OneWayHintAnimation1(0.1f, from + kAbove, candy + kAbove, 1);
}

void Phase_candyview2::appre() {
  if (praiseLocked.take()) audio().play(randomOf(kNinePraises));
  par_candyview2->ResetParticle(Burst::ToolComplete, {98, 169}, 0.1f, true);
  customer->cheerSoon();
  scheduleOnce(&Phase_candyview2::viewComplete, 1.5f);
}

void Phase_candyview2::viewComplete() {
  par_candyview2->ResetParticle(Burst::PhaseComplete, {}, 0.1f, true);
  audio().play("Thank You For the help.mp3");
  showCompletionBoard();
}
