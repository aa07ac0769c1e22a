// The supermarket floor, the hub of the game. One floor is one day: the time card and the cleaning, two tasks, "Open",
// the customers, "Close". It pushes each mini-game and waits, with all its callbacks paused, until that pops itself.
#pragma once

#include "Classes/floor/FloorFigures.h"
#include "Classes/floor/Routes.h"
#include "Classes/shell/Loading_Screen.h"

// A customer's game has been pushed: on the return that customer walks out.
inline bool reverseCharOn = false;

class LevelScreen : public Layer {
 public:
  static constexpr std::string_view kName = "LevelScreen";
  void init();
  // The stored day of the month, 1 to 31: a day outside the month is day 1.
  static int storedDay();

 private:
  // The codes that `whichphase` holds for the tasks.
  enum Task { kHousehold = 1, kTrolleys, kProduce, kBoard, kCandy, kCakes, kToys, kDrinks, kWarehouse, kFire };
  enum class Drag { None, Cleaning, Card };
  enum class Dust { Water = 1, Trash };

  // A tap on an active area starts its task. An idle one hops and pulses, or lets the tap pass if it has no hoppers.
  struct Area {
    Picture* hitPicture = nullptr;
    std::vector<Node*> hoppers;
    Layer* pulsingLayer = nullptr;
  };

  // The opacity of an area that has a task, and of a customer who waits.
  static constexpr std::uint8_t kActive = kOccupied;
  // The area under task indication i, counted from 0, has this tag + i.
  static constexpr int kFirstIndicationTag = 1001;
  static constexpr int kCustomers = 4;
  static constexpr int kPopupZ = 20;

  // The day: LevelScreen.cpp
  void createLoadingScreen();
  void Hide_LoadingScreen();
  void createLoadingScreen1();
  void funlevelopenindiShow();
  void startTask(Task task);
  void navigate_playarea();
  void NavigateWithCharacter();
  void fallSilent();
  void ManageBackTouch();
  void raiseSign(bool saysOpen);
  void characterEntry();
  std::vector<int> todaysAreaTypes() const;
  void EnabledKeyBack();
  void RedirectMain();
  void ShowFullAdd();
  void moreapp();
  void Start_Vocal() { audio().play("Aww What a beautiful Day.mp3"); }
  static void Tap_Sound() { audio().play("Other button.mp3"); }

  // Building: FloorLayout.cpp and FloorStations.cpp
  void CreateLoad();
  void createStoreFrame();
  void createCalendar();
  void createTaskIndications();
  void funshopOpenClose();
  void funPhasePopupOpen();
  Layer* addPopupLayer(int z, std::string_view backdrop);
  void createStations();
  void createFireStation();
  void createHouseholdStation();
  void createToyStation();
  void createBoardStation();
  void createProduceStation();
  void createCandyStation();
  void createCakeStation();

  // The morning's chores: FloorChores.cpp
  void funcheckinoutlayerCreate();
  void punchCard();
  void funcheckinlayerClose();
  void funDustCreate();
  void takeTool();
  void sweepAt(Point point);
  void clean(Picture* item);
  void finishCleaning();
  void putToolBack();
  Point toolHome() const;
  void showButtons(bool shown);
  void hintGenerate();
  void dropHint();

  // Touches: FloorTouches.cpp
  void onTouchesBegan(const Touch& touch);
  void onTouchesMoved(const Touch& touch);
  void onTouchesEnded(const Touch& touch);
  void touchSign(const Touch& touch);
  void touchPhasePopup(const Touch& touch);
  void dismissPhasePopup(Picture* button);
  void touchFloor(const Touch& touch);
  bool tapCustomer(const Touch& touch);
  bool tapArea(const Touch& touch);
  void tapBackButton();

  // The customers' ways in and out: FloorCustomers.cpp
  void RandomViewGenerator(int areaType, int entryPosition);
  void reverseCharacter();
  void walkOut(Shopper& customer);
  void doorAction();
  void DoorOpenSound() { lastDoorSoundId = audio().play("Door Open.mp3"); }
  void DoorCloseSound() { lastDoorSoundId = audio().play("Door Close.mp3"); }

  int dayNumber = 1;  // the stored day, read when the calendar is built
  std::array<int, 8> areaTypeOrder{};
  std::array<Area, kFire + 1> areas;  // by task
  std::array<Picture*, 2> taskIndications{};
  bool areasLocked = false;
  bool boardVoiceDone = false;

  LoadingArt* loadingLayer = nullptr;
  HintAnimation* hint_level = nullptr;
  Picture* backgroundPicture = nullptr;  // null until the floor is built; its actions are the doors' sounds
  Picture* backButton = nullptr;
  Picture* languageButton = nullptr;
  Receptionist receptionist;

  Drag dragMode = Drag::None;
  bool isCheckinOpen = false;
  Layer* checkinLayer = nullptr;
  Picture* timeCard = nullptr;
  Picture* timeClock = nullptr;
  Label* hourLabel = nullptr;
  Label* minuteLabel = nullptr;
  Point cardStartPoint;

  Dust dustKind = Dust::Water;
  std::vector<Picture*> dirtItems;  // those that are left
  Picture* cleaningTool = nullptr;
  Picture* cleaningProbe = nullptr;  // never seen: its box is the reach of the tool's head
  Particles* sweepParticle = nullptr;

  bool isSignOpen = false;  // from the moment that it is due, seconds before it rises
  bool signSaysOpen = false;
  Layer* signLayer = nullptr;
  Label* signLabel = nullptr;
  Picture* signOkButton = nullptr;

  bool isPhasePopupOpen = false;
  Layer* phasePopupLayer = nullptr;
  Picture* phasePicture = nullptr;
  Picture* playButton = nullptr;
  Picture* sendOutButton = nullptr;
  Picture* closeButton = nullptr;

  std::array<Shopper, kCustomers> customers;
  std::vector<int> entryOrder;  // indices of `customers`
  Shopper* tappedCustomer = nullptr;
  int customersToday = -1;
  int customersLeft = 0;

  std::array<Picture*, 2> doorPictures{};
  Picture* barrier = nullptr;
  float doorDelay = 0;  // these two are as the last walk to be started wants them
  float barrierDelay = 0;
  SoundId lastDoorSoundId = 0;
};
