/*
 * Builds the shelf scene and leads each damaged toy from the tap that opens it back to its place.
 * CreateAll sets up the shelf, the big views and the tray, and a second later
 * CreateDifferentToyDust makes one toy on each shelf look damaged. A tap goes to openTouchedToy,
 * which grows the toy's view and calls the tray; when the repair is done, shrinkToShelf and
 * showOnShelfAfter bring the toy back and LevelComplete checks whether it was the last. viewOpen
 * keeps a second toy from opening during a repair. openedToy changes at the tap, but trayToy only
 * when the tray comes, so closing steps still find the toy they belong to.
 */
#include "Classes/minigame/toys/ToyView1.h"

#include <utility>

#include "Classes/minigame/Praise.h"

namespace {

// The scene is squeezed to 0.8 of its width, and 0.8 * 1.27 = 1.016, just over the full width.
constexpr float kWidened = 1.27f;  // what fills the window in spite of the squeeze

constexpr FrameSettings kFrame{
    .screenName = "ToyView1",
    .squeeze = {FrameSettings::Squeezed::SceneLayer, 0.8f, kWidened},
    .back = {.x = 61 - 132, .narrow = false},
    .boardDelay = 3.5f,
    .popups = {.narrowButtons = false, .boardSpread = 132},
};

struct ShelfPlace {
  Point toy;
  Point viewOrigin;  // where a shrunken big view stands, so that its toy is at that place
};
// In the order of shelf indexes, six to a shelf and three of a kind: index 7 is the second panda,
// as 7 / 3 + 1 = 3.
constexpr std::array<ShelfPlace, kShelfToys> kShelf{{
    {{403, 695}, {-117, 297}},
    {{485, 695}, {-37, 296}},
    {{560, 695}, {42, 296}},
    {{735, 693}, {219, 294}},
    {{826, 693}, {311, 294}},
    {{913, 693}, {399, 295}},
    {{386, 553}, {-148, 164}},
    {{459, 553}, {-74, 162}},
    {{536, 553}, {3, 162}},
    {{749, 551}, {226, 166}},
    {{822, 551}, {298, 166}},
    {{900, 551}, {376, 164}},
    {{368, 405}, {-157, 18}},
    {{451, 405}, {-75, 18}},
    {{530, 405}, {6, 18}},
    {{762, 394}, {220, 3}},
    {{847, 394}, {305, 3}},
    {{938, 394}, {392, 3}},
}};

// The scale that a big view grows from, by kind.
constexpr std::array<float, kToyKinds> kShelfScales{0.29f, 0.3f, 0.22f, 0.22f, 0.27f, 0.29f};
constexpr std::array<Point, 2> kBalloons{{{906, 491}, {401, 468}}};

// The durations are drawn once, when the action is made, so a balloon repeats its own rhythm while
// two balloons differ.
Action sway() {
  std::vector<Action> turns;
  for (const float degrees : {-10, 10, 0}) turns.push_back(rotateTo(randomReal(1.5f, 2.5f), degrees));
  return forever(sequence(std::move(turns)));
}

}  // namespace

ToyView1::ToyView1() : MiniGame(kFrame) {}

// The order matters: GenerateRandomNumber picks the damaged toys before createShelf looks up their
// pictures, and the views must exist before CreateDifferentToyDust places them.
void ToyView1::CreateAll() {
  prtcl_T1 = addAt<ParticleSetup>(kOverlayZ);
  hint_T1 = addAt<HintAnimation>(kOverlayZ);
  hint_T2 = addAt<HintAnimation>(kOverlayZ);
  hint_T2->setColour({255, 0, 0});
  GenerateRandomNumber();
  createRoom();
  createShelf();
  createBrokenView(kHeroDoll);
  createBrokenView(kRobot);
  createTray();
  girl = ShopGirl::create(*this, *this, ShopGirl::Idling::Chained, {134, 132}, {0.6f, 0.6f}, 2);
  createSprite(girl, "Shadow..png", {0, 20}, -1);
  girl->idleAfter(0);
  createDustyView(kPenguin);
  createTornView(kTeddy);
  createTornView(kPanda);
  createDustyView(kBunny);
  createRubbing();
  for (Particles*& sparkle : sparkles) {
    sparkle = addAt<Particles>(kOverlayZ, "effect_kaohu.plist");
    sparkle->stop();
  }
  scheduleOnce(&ToyView1::CreateDifferentToyDust, 1);
  hintSoon();
}

// Picks one toy from each group of six, starting at 0, 6 and 12. A draw of 4 on the second shelf
// gives index 10, and 10 / 3 + 1 = 4, a robot. No kind stands on two shelves, so no two damaged
// toys share a big view.
void ToyView1::GenerateRandomNumber() {
  constexpr int kToysOnAShelf = 2 * kToysOfAKind;
  for (int first = 0; DamagedToy & toy : damagedToys) {
    toy.index = first + randomBelow(kToysOnAShelf);
    toy.kind = kindOfShelfToy(toy.index);
    toy.view = &viewOf(toy.kind);
    first += kToysOnAShelf;
  }
}

void ToyView1::createRoom() {
  // Serves as a timer only: the same picture, created next at the same place, covers it, and the
  // delays run on it.
  coolDownClock = createSprite(this, "toyview2_Background.png", kWindowCentre);
  background = createSprite(this, "toyview2_Background.png", kWindowCentre);
  for (int number = 1; const Point place : kBalloons) createBalloon(this, number++, place)->run(sway());
  createSprite(this, "toyview2_Counter.png", {645, 430}, 2);
  createSprite(this, "toyview2_BgObject.png", {140, 412}, 2);
}

// Only the damaged toys keep a pointer to their shadow, which has to vanish and return with them.
void ToyView1::createShelf() {
  std::array<Picture*, kShelfToys> shadows{};
  for (int i = 0; i < kShelfToys; ++i) {
    const ToyKind kind = kindOfShelfToy(i);
    shadows[i] = createSprite(this, toyShadowFile(kind), kShelf[i].toy, 2);
    if (kind != kPenguin) shadows[i]->setScaleX(1.1f);
    shelfToys[i] = createSprite(this, toyFile(kind), kShelf[i].toy, 3);
  }
  for (DamagedToy& toy : damagedToys) {
    toy.picture = shelfToys[toy.index];
    toy.shadow = shadows[toy.index];
  }
}

ToyView1::BigView& ToyView1::createBigView(ToyKind kind) {
  BigView& view = viewOf(kind);
  view.layer = addAt<Layer>(kViewZ);
  // Nothing of the view is seen until it is given a scale, on the shelf for a toy with missing
  // parts and at the tap for the others.
  view.layer->setScale(0);
  view.panel = createSprite(view.layer, "Complete_PopupBg.png", kWindowCentre);
  view.panel->setScaleX(kWidened);
  if (toolFor(kind) != Tool::Part) view.panel->setOpacity(kClear);
  return view;
}

void ToyView1::Start_Vocal() { interruptWith("Ohh Toys need some repairing,can you help me_.mp3"); }

// A toy with missing parts is shown by its big view, shrunk onto the shelf; the others only change
// their texture. The tag set here makes a toy open to touch, so none can be opened before this has
// run.
void ToyView1::CreateDifferentToyDust() {
  for (Picture* picture : shelfToys) picture->setTag(kWholeTag);
  for (auto sparkle = sparkles.begin(); const DamagedToy& toy : damagedToys) {
    toy.picture->setTag(kDamagedTag);
    toy.picture->setOpacity(kOccupied);
    toy.view->layer->setPosition(kShelf[toy.index].viewOrigin);
    if (toolFor(toy.kind) == Tool::Part) {
      toy.view->layer->setScale(kShelfScales[toy.kind - 1]);
      showMiniature(toy);
    } else {
      toy.picture->setTexture(numbered("Toyview1_DirtyToy", toy.kind));
    }
    (*sparkle)->setPosition(toy.picture->position() - Point{0, 20});
    (*sparkle++)->restart();
  }
}

// Opens a touched toy that is damaged and not yet repaired, unless a view is already open. False
// tells onTouchesBegan to try the back button.
bool ToyView1::openTouchedToy(const Touch& touch) {
  const auto toy = std::ranges::find_if(damagedToys, [&](const DamagedToy& each) {
    return each.picture->tag() == kDamagedTag && !each.repaired && isTouched(each.picture, touch);
  });
  if (viewOpen || toy == damagedToys.end()) return false;
  viewOpen = true;
  openedToy = &*toy;
  TapSound();
  if (toolFor(toy->kind) != Tool::Part) toy->picture->setOpacity(kClear);
  toy->shadow->setOpacity(kClear);
  Layer* layer = toy->view->layer;
  if (toy->kind == kHeroDoll) layer->setZ(kViewZ + 1);  // over the robot's miniature
  // Starts at the size of the toy on the shelf. Growing takes 1 s, and both the panel and the tray
  // wait for that long.
  layer->setScale(kShelfScales[toy->kind - 1]);
  layer->run(together(scaleTo(1, 1), moveTo(1, {0, 0})));
  toy->view->panel->run(sequence(delay(1), fadeIn(0)));
  scheduleOnce(&ToyView1::TrayCome, 1);
  hint_T1->HideHint();
  return true;
}

// For the big view of the tray's toy.
Action ToyView1::shrinkToShelf(float scale) {
  // The place is read from trayToy when the action is made, so a later change of trayToy doesn't
  // divert it. The view hides itself once it has shrunk.
  return sequence(together(scaleTo(1, scale), moveTo(1, kShelf[trayToy->index].viewOrigin)), hide());
}

// Texture and tag change at once, and only the showing waits. With the whole tag the toy can't be
// opened again.
void ToyView1::showOnShelfAfter(float seconds) {
  trayToy->picture->setTexture(toyFile(trayToy->kind));
  trayToy->picture->setTag(kWholeTag);
  for (Picture* picture : {trayToy->picture, trayToy->shadow})
    picture->run(sequence(delay(seconds), show(), fadeIn(0)));
}

// Says the line once for each toy, and holds praise back for `least` to `most` seconds.
void ToyView1::prompt(std::string_view line, float least, float most) {
  if (std::exchange(trayToy->prompted, true)) return;
  coolDownClock->run(delay(randomReal(least, most)));
  interruptWith(line);
}

// Prompts put their delay on the same clock, so praise also waits after a spoken prompt, not only
// after other praise.
void ToyView1::praiseEvery(float least, float most) {
  if (claim(coolDownClock, randomReal(least, most))) scheduleOnce(&ToyView1::Appreciation, 0);
}

void ToyView1::Appreciation() { interruptWith(randomOf(kSevenPraises)); }

// Drops a pending hint first, so the 2 s count from the latest success.
void ToyView1::restartHintClock() {
  unschedule(&ToyView1::Show_Hint);
  hintSoon();
}

// Points at a random toy that is still to be repaired, and does nothing while a view is open or
// when none is left.
void ToyView1::Show_Hint() {
  std::vector<Point> places;
  for (const DamagedToy& toy : damagedToys) {
    if (!toy.repaired) places.push_back(toy.picture->position());
  }
  if (!viewOpen && !places.empty()) hint_T1->ShowArrowHint(randomOf(places) + Point{0, 70}, 0, 2, Bob::Down);
}

void ToyView1::cheerSoon() {
  scheduleOnce(&ToyView1::HappyAnimation, 2);
  hintSoon();
}

void ToyView1::HappyAnimation() {
  girl->stopIdling();
  girl->idleAfter(girl->laughOrClap({"Idle"}));
}

// Called after each repair, and goes on only when the last of the three is done.
void ToyView1::LevelComplete() {
  if (!std::ranges::all_of(damagedToys, &DamagedToy::repaired)) return;
  interruptWith("All the toys are repaired now.mp3");
  prtcl_T1->ResetParticle(Burst::PhaseComplete, kWindowCentre, 2, true);
  scheduleOnce(&ToyView1::Entry_Sound, 2.29f);
  showCompletionBoard();
}

void ToyView1::Entry_Sound() { interruptWith("Well Done You did it.mp3"); }
