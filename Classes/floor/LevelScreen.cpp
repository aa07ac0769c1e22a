/*
 * Runs the shop floor's day and the trips to the mini-games. init schedules a loading overlay, and
 * CreateLoad builds the room once that has filled. After the opening chores two stations are
 * marked as tasks; when both are done the Open sign rises, customers walk in, and the last
 * departure raises the Close sign. A trip sets whichphase, which also blocks touches on the floor,
 * pushes the matching scene and leaves ManageBackTouch on a timer to pick the day up again
 * afterwards.
 */
#include "Classes/floor/LevelScreen.h"

#include "Classes/floor/MiniGameTable.h"
#include "Classes/shell/FirstRun.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/shell/LanguageSelection.h"
#include "Classes/shell/Mainscreen.h"
#include "Classes/shell/TextTable.h"
#include "Classes/shell/TransitionRoundFade.h"
#include "Classes/toolkit/Preloader.h"

namespace {

constexpr int kPlaces = kTaskPlaces.size();

// The first days go through the stored lists in order, so that the child meets every game.
constexpr int kDaysOfListedTasks = 5;
// A stretch of the stored list of area types: where it starts and how many customers it feeds.
struct Visit {
  int firstListed, customers;
};
// One entry for each of the first four days. Each stretch starts where the previous one ended: 0
// to 1, 2 to 3, 4 to 6, 7 to 9.
constexpr std::array kFirstVisits{Visit{0, 2}, Visit{2, 2}, Visit{4, 3}, Visit{7, 3}};

// The figures, the room and the stations, by the beginnings of their names.
constexpr auto kHeaviestPictures = std::to_array<std::string_view>(
    {"Boy_1", "fat_boy", "Girl_", "level_Background", "level_Road", "level_boardview", "level_cake", "level_Cake",
     "level_candy", "level_fire", "level_setview", "level_toy", "level_trolly", "level_vegetable", "level_weight"});

int storedNumber(std::string_view list, int index) { return settings().getInt(numbered(list, index, "")); }

Point storedPlace(int index) {
  return {settings().getFloat(numbered("IndiViewList_X_", index, "")),
          settings().getFloat(numbered("IndiViewList_Y_", index, ""))};
}

// Day 1 takes stored places 0 and 1, day 4 takes 6 and 7, and day 5 takes 8 and then wraps round
// to 0. Later days draw two different positions in the stored list of numbers and look up the
// places those numbers name.
std::array<Point, 2> taskPlacesOf(int day) {
  if (day <= kDaysOfListedTasks) return {storedPlace(2 * day - 2), storedPlace((2 * day - 1) % kPlaces)};
  const std::vector<int> drawn = dealDistinct(2, 0, kPlaces - 1);
  return {storedPlace(storedNumber("IndiViewListNumber_", drawn[0])),
          storedPlace(storedNumber("IndiViewListNumber_", drawn[1]))};
}

// The key chooses which column of the table is compared with whichphase: the task's code or the
// customer's tag. Some row must match, because the one found is used straight away.
void pushGame(int MiniGameEntry::*key) {
  director().push(std::ranges::find(miniGames(), whichphase, key)->createScene());
}

}  // namespace

void LevelScreen::init() {
  reverseCharOn = false;
  isMainScreen = false;
  whichphase = kNoPhase;
  cleaningDone = 0;
  demoClass::QIVPromotion_ShowHomeScreenPopup(false);
  GoogleAnalytics::sendScreen("Pelmora : LevelScreen");
  scheduleOnce(&LevelScreen::ShowFullAdd, 0.8f);
  scheduleOnce(&LevelScreen::createLoadingScreen, 0);
  scheduleOnce(&LevelScreen::EnabledKeyBack, 1);
  listeners().began = [this](const Touch& touch) {
    onTouchesBegan(touch);
    return true;
  };
  listeners().moved = [this](const Touch& touch) { onTouchesMoved(touch); };
  listeners().ended = [this](const Touch& touch) { onTouchesEnded(touch); };
  // Shuffled once per floor; todaysAreaTypes takes the front of it, so no two customers of a later
  // day share a type.
  areaTypeOrder = shuffled(std::array{1, 2, 3, 4, 5, 6, 7, 8});
}

void LevelScreen::createLoadingScreen() {
  loadingLayer = add<LoadingArt>();
  loadingLayer->add<Preloader>(kHeaviestPictures)->run(sequence(delay(LoadingArt::kFillSeconds), hide()));
  loadingLayer->fill();
  scheduleOnce(&LevelScreen::Hide_LoadingScreen, LoadingArt::kFillSeconds);
}

// The floor is built over the overlay, which goes some time later.
void LevelScreen::Hide_LoadingScreen() {
  loadingLayer->run(sequence(delay(3.5f), scaleTo(0, 0)));
  scheduleOnce(&LevelScreen::CreateLoad, 0);
}

void LevelScreen::createLoadingScreen1() {
  demoClass::QIVPromotion_HideMoreButton();
  // At z 1000 the art covers the pop-ups and the hints, which sit at 200 and below.
  addAt<Loading_Screen>(1000)->Show_LoadingScreen();
}

void LevelScreen::funlevelopenindiShow() {
  // Runs parallel to kTaskPlaces: the same index must mean the same station in both, since the
  // place found there selects the task here.
  constexpr std::array<Task, kPlaces> kTaskAtPlace{kHousehold, kProduce, kBoard, kCandy,    kTrolleys,
                                                   kToys,      kDrinks,  kFire,  kWarehouse};
  const auto taskPlaces = taskPlacesOf(dayNumber);
  for (int i = 0; i < std::ssize(taskPlaces); ++i) {
    taskIndications[i]->setVisible(true);
    taskIndications[i]->setPosition(taskPlaces[i]);
    const auto place = std::ranges::find(kTaskPlaces, taskPlaces[i]);
    // The comparison is exact, so a stored place that differs at all from the table shows its
    // marker without activating a station.
    if (place == kTaskPlaces.end()) continue;
    Picture* area = areas[kTaskAtPlace[place - kTaskPlaces.begin()]].hitPicture;
    area->setOpacity(kActive);
    // Lets startTask find the marker that belongs to this station and hide it.
    area->setTag(kFirstIndicationTag + i);
  }
}

// whichphase is set at once, which makes onTouchesBegan ignore the floor during the 2.5 s before
// the game. The loading art comes up after 0.5 s, ahead of the change of scene. The cakes keep
// kActive, so they can be started again.
void LevelScreen::startTask(Task task) {
  Picture* area = areas[task].hitPicture;
  if (area->tag() != kNoTag) taskIndications[area->tag() - kFirstIndicationTag]->setVisible(false);
  if (task != kCakes) area->setOpacity(kOpaque);
  whichphase = task;
  scheduleOnce(&LevelScreen::createLoadingScreen1, 0.5f);
  scheduleOnce(&LevelScreen::navigate_playarea, 2.5f);
}

void LevelScreen::navigate_playarea() {
  fallSilent();
  scheduleEvery(&LevelScreen::ManageBackTouch, 0);
  pushGame(&MiniGameEntry::taskCode);
}

// Runs two seconds after the play button. Until then isPhasePopupOpen stays up and touchPhasePopup
// swallows the touches. reverseCharOn tells ManageBackTouch to send this customer out after the
// game.
void LevelScreen::NavigateWithCharacter() {
  fallSilent();
  demoClass::QIVPromotion_HideMoreButton();
  reverseCharOn = true;
  phasePopupLayer->setScale(0);
  tappedCustomer->thinkingPopup->setScale(0);
  // The tag was set from the route in RandomViewGenerator, so it names the game this customer came
  // for.
  whichphase = tappedCustomer->figure->tag();
  scheduleEvery(&LevelScreen::ManageBackTouch, 0);
  isPhasePopupOpen = false;
  pushGame(&MiniGameEntry::customerTag);
}

void LevelScreen::fallSilent() {
  demoClass::QIVPromotion_HideMoreButton();
  // Cancels door sounds that doorAction has queued but not yet played; stopAllEffects deals with
  // those already sounding.
  backgroundPicture->stopActions();
  audio().stopAllEffects();
}

// A covered floor runs no callbacks, so this first runs when the mini-game is over.
void LevelScreen::ManageBackTouch() {
  if (cleaningDone == std::ssize(taskIndications)) raiseSign(true);
  // As long as whichphase names a game the timer keeps running, and the floor is not handed back.
  if (whichphase != kNoPhase) return;
  demoClass::QIVPromotion_ShowMoreButton();
  unschedule(&LevelScreen::ManageBackTouch);
  Touch_Enable();
  if (reverseCharOn) scheduleOnce(&LevelScreen::reverseCharacter, 0.1f);
}

// The flag goes up at once, so during the wait of 5 s or 8 s the floor's touches already go to
// touchSign, which uses the running action to tell that the sign has not risen.
void LevelScreen::raiseSign(bool saysOpen) {
  signSaysOpen = saysOpen;
  isSignOpen = true;
  signLabel->setText(QivMultiLanguageString(saysOpen ? "Open" : "Close"));
  signLayer->run(sequence(delay(saysOpen ? 5 : 8), scaleTo(0.2f, 1)));
}

void LevelScreen::characterEntry() {
  // Relies on the numeric order of the tasks: those from kHousehold to kFire become active, except
  // the trolleys.
  for (int task = kHousehold; task <= kFire; ++task) {
    if (task != kTrolleys) areas[task].hitPicture->setOpacity(kActive);
  }
  // A random order of all the customers. On a day with two, the first two in this order come in
  // and the others stay outside without a route.
  entryOrder = dealDistinct(kCustomers, 0, kCustomers - 1);
  const std::vector<int> areaTypes = todaysAreaTypes();
  customersToday = static_cast<int>(areaTypes.size());
  for (int position = 0; position < customersToday; ++position) RandomViewGenerator(areaTypes[position], position);
}

// From day 5 on, the types come from the shuffled order. Day 4 reads list positions 7, 8 and 9,
// each reduced modulo kAreaTypes so that the stretch can run past the end of the list.
std::vector<int> LevelScreen::todaysAreaTypes() const {
  if (dayNumber > std::ssize(kFirstVisits)) {
    return {areaTypeOrder.begin(), areaTypeOrder.begin() + kCustomers};
  }
  const Visit visit = kFirstVisits[dayNumber - 1];
  std::vector<int> types;
  for (int i = 0; i < visit.customers; ++i) {
    types.push_back(storedNumber("MainViewListNumber_", (visit.firstListed + i) % kAreaTypes));
  }
  return types;
}

void LevelScreen::EnabledKeyBack() {
  listeners().keyReleased = [this](int key) {
    // When closeOver returns true the key has been used up, and the floor stays.
    if (LanguageSelection::closeOver(*this) || key != kBackKey) return;
    demoClass::QIVPromotion_HideMoreButton();
    // A pending timer could otherwise still push a mini-game or open a pop-up during the change to
    // the main screen.
    unscheduleAll();
    audio().stopAllEffects();
    RedirectMain();
  };
}

void LevelScreen::RedirectMain() { director().replace(TransitionRoundFade::create(1, createScene<Mainscreen>())); }

void LevelScreen::ShowFullAdd() { demoClass::ShowFullScreenAd(); }

void LevelScreen::moreapp() { demoClass::QIVPromotion_ShowMoreButton(); }
