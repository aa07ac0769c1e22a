/*
 * Deals loose candies onto the wrong plates and lets the child drag each to its own. CreateAll
 * counts the candies of every plate into itemsOnPlate, and dropLooseCandies fills candies with the
 * dealt start places. A touch runs through pick and onTouchesMoved to placeOnPlate, to refuse, or
 * back to the start place on release; each way ends in letGo, which clears selectedCandy and
 * schedules the next hint. Placing a candy changes the counts of two plates, so a full plate opens
 * up as foreign candies leave it. girlanimation checks whether all are placed and leads on to
 * viewComplete.
 */
#include "Classes/minigame/candy/Phase_candyView1.h"

#include "Classes/minigame/candy/CandyTable.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "Phase_candyView1",
    .openingLineDelay = 0.5f,
    .inputOffFor = 2,
    .hidesPromotion = true,
    .boardDelay = 1,
};

// One kind of candy and its plate. Each loose candy's place is its own spot on the plate.
struct Group {
  // The number in the sign's picture name, not the index of the group: the first group has sign 4.
  int sign;
  Point signPlace;
  Rect dropArea;
  // Where the word "full" starts when this plate refuses a candy. It then climbs by fullLabelRise,
  // for the first group from y 320 to 520.
  Point fullLabelFrom;
  float fullLabelRise;
  std::vector<CandyPlace> fixed, loose;
};
// The index in this table is the group number used by platePictures, itemsOnPlate and
// LooseCandy::group; a picture's tag is one more. Fixed and loose candies together must not exceed
// kPlateHolds, or the last could not be placed. The third group reaches it with 3 + 5 = 8, so its
// plate starts full.
const std::array<Group, 8> kGroups{{
    {4,
     {418, 436},
     {346, 307, 135, 65},
     {400, 320},
     200,
     {{"Candy_(4)", {395, 349}}, {"Candy_(2)", {368, 311}}, {"Candy_(1)", {418, 370}}},
     {{"Candy_(3)", {422, 303}}, {"Candy_(1)", {457, 328}}, {"Candy_(2)", {465, 364}}}},
    {3,
     {579, 440},
     {511, 287, 132, 89},
     {550, 320},
     100,
     {{"Chocolate_(8)", {629, 343}}, {"Chocolate_(7)", {565, 372}, -20}, {"Chocolate_(5)", {539, 308}}},
     {{"Chocolate_(6)", {582, 335}}, {"Chocolate_(5)", {609, 288}, -120}}},
    {7,
     {772, 229},
     {710, 64, 110, 89},
     {750, 70},
     100,
     {{"Chocolate_(9)", {733, 64}}, {"Chocolate_(10)", {811, 139}}, {"Chocolate_(10)", {727, 93}}},
     {{"Chocolate_(9)", {775, 128}},
      {"Chocolate_(10)", {752, 123}},
      {"Chocolate_(10)", {809, 79}},
      {"Chocolate_(9)", {806, 79}, -60},
      {"Chocolate_(9)", {721, 139}, -60}}},
    {6,
     {578, 234},
     {514, 61, 127, 91},
     {560, 75},
     100,
     {{"Heart_(12)", {535, 111}}, {"Heart_(12)", {564, 149}}, {"Heart_(12)", {590, 106}}},
     {{"Heart_(12)", {624, 144}}, {"Heart_(12)", {543, 66}}, {"Heart_(12)", {622, 64}}}},
    {5,
     {405, 230},
     {343, 85, 125, 65},
     {390, 100},
     100,
     {{"Jelly_(13)", {444, 72}}, {"Jelly_(14)", {352, 88}}, {"Jelly_(15)", {403, 116}}},
     {{"Jelly_(13)", {376, 150}}, {"Jelly_(14)", {447, 146}}, {"Jelly_(15)", {396, 78}}}},
    {8,
     {935, 228},
     {887, 72, 89, 85},
     {910, 110},
     100,
     {{"Lolipop_(16)", {991, 107}}, {"Lolipop_(16)", {920, 114}}, {"Lolipop_(16)", {948, 72}, -60}},
     {{"Lolipop_(16)", {887, 82}},
      {"Lolipop_(16)", {887, 139}},
      {"Lolipop_(16)", {949, 157}, -60},
      {"Lolipop_(16)", {956, 120}}}},
    {2,
     {761, 438},
     {708, 293, 104, 78},
     {750, 335},
     100,
     {{"Lolipop_(19)", {727, 306}, -120}, {"Lolipop_(19)", {775, 346}}, {"Lolipop_(19)", {729, 367}}},
     {{"Lolipop_(19)", {799, 305}, -120}, {"Lolipop_(19)", {778, 291}, -180}}},
    {1,
     {912, 438},
     {876, 300, 100, 65},
     {910, 330},
     100,
     {{"Rabbit_(20)", {960, 311}}, {"Rabbit_(21)", {973, 373}}, {"Rabbit_(22)", {937, 372}}},
     {{"Rabbit_(20)", {888, 366}, -50}, {"Rabbit_(21)", {904, 323}}, {"Rabbit_(22)", {886, 318}, -30}}},
}};

constexpr int kPlateHolds = 8;
constexpr int kPlacedZ = 8;
constexpr int kRestingZ = 10;
constexpr int kHeldZ = 100;

// Serves both sides of the deal: for a candy, group is where it belongs; for a free spot, it is
// the plate the spot lies on.
struct Spot {
  int group;
  Point place;
};

// Whether the candies can each still get one of the spots, and none a spot of its own group.
bool canBeDealt(std::span<const Spot> candies, std::span<const Spot> spots) {
  // The candies of a group need at least as many spots on other plates, so its candies and its
  // spots together must not exceed the total. With two candies of group 1 left and one spot each
  // of groups 0 and 1, 2 + 1 is more than 2, and the deal would fail. Both lists must have the
  // same length.
  return std::ranges::all_of(candies, [&](const Spot& candy) {
    const auto ofGroup = [&](auto list) { return std::ranges::count(list, candy.group, &Spot::group); };
    return ofGroup(candies) + ofGroup(spots) <= std::ssize(candies);
  });
}

// A start spot for each loose candy, on a plate that is not its own.
std::vector<Spot> dealStartSpots() {
  std::vector<Spot> candies, startSpot;
  for (int group = 0; group < std::ssize(kGroups); ++group) {
    for (const CandyPlace& candy : kGroups[group].loose) candies.push_back({group, candy.place});
  }
  for (std::vector<Spot> free = candies; !free.empty();) {
    // startSpot has one entry for each candy already dealt, so the front of this span is the next
    // to get a spot.
    const std::span waiting = std::span(candies).subspan(startSpot.size());
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(free); ++i) {
      std::vector<Spot> rest = free;
      rest.erase(rest.begin() + i);
      // A spot is a candidate only if the remaining candies can still be dealt without it. This
      // keeps candidates from running empty, provided the whole set can be dealt at the start.
      // Here the largest group has 5 candies and 5 spots, 10 of the 25 allowed; a group with 13 of
      // 25 loose candies would need 26.
      if (free[i].group != waiting.front().group && canBeDealt(waiting.subspan(1), rest)) candidates.push_back(i);
    }
    const int chosen = randomOf(candidates);
    startSpot.push_back(free[chosen]);
    free.erase(free.begin() + chosen);
  }
  return startSpot;
}

}  // namespace

Phase_candyView1::Phase_candyView1() : MiniGame(kFrame) {}

void Phase_candyView1::CreateAll() {
  hint_candyview1 = addAt<HintAnimation>(kOverlayZ);
  par_candyview1 = addAt<ParticleSetup>(kOverlayZ);
  background = createCandyShop(this);
  for (const Group& group : kGroups) {
    platePictures.push_back(createNarrowSprite(this, kindPicture(group.sign), group.signPlace));
    // The foreign candies start on the spots of this plate's own loose ones, one on each, so the
    // plate's own numbers also give its count at the start.
    itemsOnPlate.push_back(static_cast<int>(group.fixed.size() + group.loose.size()));
    for (const CandyPlace& candy : group.fixed) createCandy(this, candy, kRestingZ);
  }
  dropLooseCandies();

  shopGirl = ShopGirl::create(*this, *this, ShopGirl::Idling::OneByOne, {-114, 246}, {0.6f * BTN_ScaleX, 0.6f});
  createShadow(shopGirl);
  shopGirl->run(sequence(delay(1), moveTo(0.3f, {194, 246})));
  shopGirl->idleAfter(1.5f);
  run(sequence(delay(1), KxSoundAction::create("character entry.mp3", 0.65f)));

  fullLabel = addAt<Label>(kRestingZ, "full", "Verdana", 50);
  fullLabel->setColour({255, 255, 0});
  fullLabel->setOpacity(kClear);
  fullLabel->setPosition({114, 246});
  scheduleOnce(&Phase_candyView1::onewayhint, 1);
}

void Phase_candyView1::dropLooseCandies() {
  const std::vector<Spot> startSpot = dealStartSpots();
  for (int group = 0; group < std::ssize(kGroups); ++group) {
    for (const CandyPlace& candy : kGroups[group].loose) {
      // candies grows by one each round, in the order in which dealStartSpots listed them, so its
      // size is the index of this candy's start.
      const Spot& start = startSpot[candies.size()];
      Picture* picture = createCandy(this, candy, kRestingZ);
      picture->setTag(start.group + 1);
      picture->setPosition(start.place + Point{0, 1000});
      picture->run(sequence(delay(0.8f), moveTo(0.5f, start.place)));
      candies.push_back({picture, group, candy.place, start.place});
    }
  }
  background->run(sequence(delay(0.8f), KxSoundAction::create("Candy's Fall.mp3", 1.22f)));
}

void Phase_candyView1::Start_Vocal() { audio().play("Arrange the candys at their proper place.mp3"); }

bool Phase_candyView1::hasRoom(const LooseCandy& candy) const { return itemsOnPlate[candy.group] < kPlateHolds; }

// The first under the point whose plate has room, or else the first: one that must wait never hides one that need not.
Phase_candyView1::LooseCandy* Phase_candyView1::candyAt(Point point) {
  LooseCandy* first = nullptr;
  for (LooseCandy& candy : candies) {
    if (candy.placedFlag || !candy.picture->box().contains(point)) continue;
    if (hasRoom(candy)) return &candy;
    if (!first) first = &candy;
  }
  return first;
}

void Phase_candyView1::onTouchesBegan(const Touch& touch) {
  if (LooseCandy* candy = candyAt(toLocal(touch.location)); candy && !pickLock) pick(*candy);
  tapBackButton(touch);
}

void Phase_candyView1::pick(LooseCandy& candy) {
  TapSound();
  pickLock = true;
  scheduleOnce(&Phase_candyView1::TouchON, 0.7f);
  hint_candyview1->HideHint();
  unschedule(&Phase_candyView1::onewayhint);
  // The pointer stays good because candies does not grow after dropLooseCandies.
  selectedCandy = &candy;
  candy.picture->setZ(kHeldZ);
  funhint();
}

void Phase_candyView1::funhint() {
  platePictures[selectedCandy->group]->run(forever(sequence(scaleTo(0.2f, 1), scaleTo(0.2f, 1.2f))));
}

void Phase_candyView1::onTouchesMoved(const Touch& touch) {
  if (!selectedCandy) return;
  if (selectedCandy->group == 0) backButton->setVisible(false);
  selectedCandy->picture->setPosition(toLocal(touch.location) + Point{0, 72});
  if (!selectedCandy->picture->box().intersects(kGroups[selectedCandy->group].dropArea)) return;
  // Either outcome comes in mid-touch. letGo then clears selectedCandy, so further moves of the
  // same finger do nothing.
  hasRoom(*selectedCandy) ? placeOnPlate(*selectedCandy) : refuse(*selectedCandy);
  letGo();
}

void Phase_candyView1::onTouchesEnded(const Touch&) {
  backButton->setVisible(true);
  // This comes before the check below because a refused candy has already cleared selectedCandy
  // while its sign is still pulsing.
  for (Picture* sign : platePictures) {
    sign->stopActions();
    sign->setScale(1);
  }
  if (!selectedCandy) return;
  selectedCandy->picture->setPosition(selectedCandy->restPosition);
  selectedCandy->picture->setZ(kRestingZ);
  letGo();
}

void Phase_candyView1::letGo() {
  selectedCandy = nullptr;
  scheduleOnce(&Phase_candyView1::onewayhint, 2);
}

void Phase_candyView1::placeOnPlate(LooseCandy& candy) {
  scheduleOnce(&Phase_candyView1::girlanimation, 1);
  // A candy of the first group taken from the third plate turns their starting counts of 6 and 8
  // into 7 and 7, and the third plate accepts candies again.
  ++itemsOnPlate[candy.group];
  --itemsOnPlate[candy.picture->tag() - 1];
  platePictures[candy.group]->stopActions();
  candy.placedFlag = true;
  candy.picture->setPosition(candy.spotPosition);
  candy.picture->setZ(kPlacedZ);
  // Kept for toolcomplete, which runs 0.2 seconds later and takes no argument.
  burstPlace = candy.spotPosition;
  scheduleOnce(&Phase_candyView1::toolcomplete, 0.2f);
  if (praiseLock.take()) audio().play(randomOf(kNinePraises));
  audio().play("Put Sound.mp3");
}

void Phase_candyView1::refuse(const LooseCandy& candy) {
  const Group& group = kGroups[candy.group];
  fullLabel->stopActions();
  fullLabel->setPosition(group.fullLabelFrom);
  fullLabel->setOpacity(kOpaque);
  fullLabel->run(sequence(moveBy(0.4f, {0, group.fullLabelRise}), fadeOut(0)));
  if (praiseLock.take()) audio().play("It's Full.mp3");
  candy.picture->setPosition(candy.restPosition);
}

// Only at a candy that its plate would take.
void Phase_candyView1::onewayhint() {
  std::vector<Point> places;
  for (const LooseCandy& candy : candies) {
    if (!candy.placedFlag && hasRoom(candy)) places.push_back(candy.restPosition);
  }
  // The arrow goes by restPosition, not by the picture, so the first hint after one second is
  // right though the candies are still falling.
  if (!places.empty()) hint_candyview1->ShowArrowHint(randomOf(places) + Point{0, 80}, 0, 0.5f, Bob::Down);
}

void Phase_candyView1::toolcomplete() {
  audio().play("particle 1.mp3");
  addAt<Particles>(150, "ToolCompleteParticle.plist")->setPosition(burstPlace);
}

void Phase_candyView1::girlanimation() {
  const bool allPlaced = std::ranges::all_of(candies, &LooseCandy::placedFlag);
  shopGirl->stopIdling();
  const float reaction = shopGirl->laughOrClap();
  shopGirl->idleAfter(reaction + (allPlaced ? shopGirl->append({"Hi", "Idle"}) : shopGirl->append({"Idle"})));
  if (allPlaced) scheduleOnce(&Phase_candyView1::viewComplete, 1);
}

void Phase_candyView1::viewComplete() {
  par_candyview1->ResetParticle(Burst::PhaseComplete, {}, 0.1f, true);
  audio().play("Thank You For the help.mp3");
  showCompletionBoard();
}
