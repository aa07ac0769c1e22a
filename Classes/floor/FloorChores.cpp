// The two chores that begin a day, with their hints: punching the time card, and mopping or sweeping.
#include "Classes/floor/LevelScreen.h"

namespace {

// Both points share x = 505, so the card travels straight down by 200 into the clock and straight
// back.
constexpr Point kCardOut{505, 620};
constexpr Point kCardIn{505, 420};

constexpr std::array<Point, 2> kPuddlePlaces{{{703, 49}, {429, 195}}};
constexpr std::array<Point, 9> kTrashPlaces{
    {{31, 36}, {515, 386}, {868, 259}, {938, 20}, {166, 54}, {310, 37}, {726, 126}, {24, 224}, {25, 181}}};
constexpr Point kMopHome{893, 362};
constexpr Point kBroomHome{938, 436};
// Marks an item as done, so that sweepAt can drop it from dirtItems after its loop while the
// picture itself is still fading.
constexpr int kCleanedTag = 1000;

// From the finger.
constexpr Point kToolOffset{-20, -50};
constexpr Point kMopHeadOffset{-20, -150};
constexpr Point kBroomHeadOffset{-20, -200};

// The buffer holds seven characters and the terminator, enough for "%H" (two) and ":%M" (three).
// The label starts clear, and punchCard fades it in.
Label* addTime(Picture* card, const std::tm& time, const char* format, Point place) {
  std::array<char, 8> text{};
  std::strftime(text.data(), text.size(), format, &time);
  auto* label = card->add<Label>(text.data(), "Cars", 20);
  label->setPosition(place);
  label->setColour(kBlack);
  label->setOpacity(kClear);
  return label;
}

}  // namespace

// The flag goes up before the layer has grown, so touches and hints concern the card from here on.
// The time is read now, so the card shows when the pop-up was built, not when it is punched.
void LevelScreen::funcheckinoutlayerCreate() {
  isCheckinOpen = true;
  checkinLayer = addPopupLayer(30, "Complete_PopupBg.png");
  checkinLayer->run(sequence(delay(0.5f), scaleTo(0.5f, 1)));
  createSprite(checkinLayer, "level_checkin_Pop-up.png", kWindowCentre);
  timeCard = createSprite(checkinLayer, "level_checkin_Paper.png", kCardOut);
  timeClock = createSprite(checkinLayer, "level_checkin_Clock.png", kWindowCentre);
  const std::tm now = director().platform.localTime();
  hourLabel = addTime(timeCard, now, "%H", {29, 172});
  minuteLabel = addTime(timeCard, now, ":%M", {55, 172});
}

// The actions share one timetable: the card is in at 1 s, the time appears at 1.5 s, the card
// starts back at 2.5 s and is out at 3.5 s, the layer shrinks from 4 s to 4.2 s, and then the
// closing callback runs. Changing one delay means checking the others. Clearing dragMode first
// keeps the same drag from punching again.
void LevelScreen::punchCard() {
  dragMode = Drag::None;
  timeCard->setOpacity(kOccupied);
  timeCard->run(sequence(moveTo(1, kCardIn), delay(1.5f), moveTo(1, kCardOut)));
  timeClock->run(
      sequence(delay(1), repeat(sequence(scaleTo(0.1f, 0.95f, 1), scaleTo(0.1f, 1, 0.95f), scaleTo(0.1f, 1)), 7)));
  run(sequence(delay(1), KxSoundAction::create("machine.mp3", 2.08f), KxSoundAction::create("beep sound.mp3", 0.29f)));
  for (Label* label : {minuteLabel, hourLabel}) label->run(sequence(delay(1.5f), fadeIn(0)));
  checkinLayer->run(sequence(delay(4), scaleTo(0.2f, 0)));
  dropHint();
  scheduleOnce(&LevelScreen::funcheckinlayerClose, 4.2f);
}

// isCheckinOpen must be down before hintGenerate, which would otherwise point at the card again.
// areasLocked keeps the stations from answering until finishCleaning.
void LevelScreen::funcheckinlayerClose() {
  areasLocked = true;
  isCheckinOpen = false;
  hintGenerate();
  scheduleOnce(&LevelScreen::moreapp, 0.2f);
}

void LevelScreen::funDustCreate() {
  dustKind = static_cast<Dust>(randomInt(1, 2));
  const bool isWet = dustKind == Dust::Water;
  using Places = std::span<const Point>;
  for (int number = 0; const Point place : isWet ? Places(kPuddlePlaces) : Places(kTrashPlaces)) {
    dirtItems.push_back(
        createSprite(this, numbered(isWet ? "level_trashWater" : "level_trashitem", ++number), place, 3));
  }
  // The number that chose the dirt also picks the tool's picture, so the two belong together.
  cleaningTool = createSprite(this, numbered("level_dustcleaner", static_cast<int>(dustKind)), toolHome(), 20);
  sweepParticle = cleaningTool->addAt<Particles>(-10000, isWet ? "effect_tuoba.plist" : "broomDust.plist");
  sweepParticle->setVisible(false);
  sweepParticle->setPosition({isWet ? 50.0f : 70.0f, 10});
  if (isWet) {
    sweepParticle->setScale(0.6f, 0.5f);
    sweepParticle->setLifeVariance(0.5f);
  }
  // Serves through its box, which sweepAt tests against the dirt, and through isTappable, which
  // touchFloor asks before the tool may be taken. Its starting place is the same for both tools,
  // because sweepAt moves it before testing.
  cleaningProbe = createSprite(this, "PopUp_Close.png", kBroomHome, -1);
  cleaningProbe->setScale(0.6f);
}

Point LevelScreen::toolHome() const { return dustKind == Dust::Water ? kMopHome : kBroomHome; }

void LevelScreen::takeTool() {
  Tap_Sound();
  dropHint();
  dragMode = Drag::Cleaning;
  sweepParticle->setVisible(true);
}

// The finger cleans as well as the tool's head, since the hint leads the finger to the dirt.
void LevelScreen::sweepAt(Point point) {
  showButtons(false);
  // With the finger at (500, 300) the tool is drawn at (480, 250), and the probe sits at (480,
  // 150) for the mop or (480, 100) for the broom.
  cleaningTool->setPosition(point + kToolOffset);
  cleaningProbe->setPosition(point + (dustKind == Dust::Water ? kMopHeadOffset : kBroomHeadOffset));
  for (Picture* item : dirtItems) {
    if (item->box().intersects(cleaningProbe->box()) || item->box().contains(point)) clean(item);
  }
  // Erasing waits until the loop is over, since it would invalidate the loop's iterators. An item
  // that has left the list cannot be cleaned a second time.
  std::erase_if(dirtItems, [](const Picture* item) { return item->tag() == kCleanedTag; });
  if (dirtItems.empty()) finishCleaning();
}

void LevelScreen::clean(Picture* item) {
  audio().play("Mop sweep.mp3");
  item->setTag(kCleanedTag);
  item->run(fadeOut(0.2f));
  // The broom swings for 0.3 s, and a further item swept up meanwhile must not start a second
  // swing over the first.
  if (dustKind == Dust::Trash && !isBusy(cleaningTool)) {
    cleaningTool->run(sequence(rotateTo(0.1f, -10), rotateTo(0.1f, 10), rotateTo(0.1f, 0)));
  }
}

// Runs in mid-drag, as soon as the last item is cleaned. Setting dragMode to None keeps
// onTouchesEnded from calling putToolBack, which would fetch the tool home and ask for a hint with
// no dirt left. The 0.2 s delay lets the last item finish fading before the tool goes.
void LevelScreen::finishCleaning() {
  showButtons(true);
  dropHint();
  dragMode = Drag::None;
  cleaningProbe->setOpacity(kOccupied);
  for (Picture* picture : {cleaningTool, cleaningProbe}) picture->run(sequence(delay(0.2f), place(kParked)));
  funlevelopenindiShow();
  areasLocked = false;
}

// Reached when the finger lifts with dirt still on the floor, so hintGenerate has an item to point
// at.
void LevelScreen::putToolBack() {
  showButtons(true);
  sweepParticle->setVisible(false);
  hintGenerate();
  cleaningTool->setPosition(toolHome());
}

void LevelScreen::showButtons(bool shown) {
  languageButton->setVisible(shown);
  backButton->setVisible(shown);
}

// Once the check-in is closed, dirtItems must not be empty, because one of its items is picked at
// random as the target.
void LevelScreen::hintGenerate() {
  if (isCheckinOpen) return hint_level->OneWayHintAnimation(1, {494, 669}, {494, 517}, 1);
  const Point dirt = randomOf(dirtItems)->position();
  hint_level->OneWayHintAnimation(1, {960, 400}, dirt, 1);
  hint_level->ShowArrowHint(dirt + Point{0, 50}, 0, 1, Bob::Down);
}

// Also cancels a hint that is still waiting on its timer, or it would appear after the child has
// already acted.
void LevelScreen::dropHint() {
  hint_level->HideHint();
  unschedule(&LevelScreen::hintGenerate);
}
