// The warehouse, two screens wide: the child drives a fork-lift to the truck, where it picks up a box, then to the
// shelves, and drags the box into its place. Three times.
// Godavan_View.cpp builds it and runs the truck and the driver; WarehouseDriving.cpp answers the finger.
#pragma once

#include "Classes/minigame/MiniGame.h"

class Godavan_View : public MiniGame {
 public:
  static constexpr std::string_view kName = "Godavan_View";
  Godavan_View();

 private:
  enum class TouchMode { Nothing, Car, Box };
  enum class Carry { Nothing, Box, BoxAtShelf };
  enum class Direction { None, Left, Right };

  static constexpr int kBoxCount = 3;
  static constexpr std::array<Point, kBoxCount> shelfPlaces{{{1358, 461}, {1515, 533}, {1610, 577}}};
  static constexpr Point kFirstBoxRest{1256, 217};
  // Of whatever moves the car: a stop ends these, and spares the box that is about to show on its forks.
  static constexpr int kCarMoveTag = 1;

  void CreateAll() override;
  void createTruck();
  void createShelves();
  void createCar();
  void Start_Vocal() override;
  void onLeaving() override { carSkeleton->stopActions(); }

  void TruckEffectStart();
  void DoorSoundMethod() { doorSoundId = audio().play("Shutter open.mp3", true); }
  void DoorSoundStop() { audio().stop(doorSoundId); }
  void NextBoxCome();

  void CharacterStartingAnim();
  void IdleAnimationCall();
  void IdleAnimation();
  void cancelIdle();
  void HappyAnimation();
  void Appreciation();
  void ShowLeftArrow() { showArrow(Direction::Left); }
  void ShowRightArrow() { showArrow(Direction::Right); }
  void showArrow(Direction direction);
  void LevelComplete();

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch&) override { letGo(); }
  void letGo();

  void tick(float seconds) override;
  void step();
  void stepLeft();
  void stepRight();
  void roll(float distance);
  void startEngine(std::string_view clip, std::string_view sound);
  void stopCarAt(float x);
  void followCar();
  void settleView(float seconds);
  void requestNextBox();
  void pickUp();
  void arriveAtShelf();

  void showShelfHint();
  void dragBox(Point to);
  void placeBox();
  void returnBox();

  // The number of the box that is on its way, from 1.
  int currentBox() const { return placedCount + 1; }
  std::string boxSlot() const { return numbered("box", currentBox(), ""); }
  bool showsBox() const { return carSkeleton->slotAlpha(boxSlot()) == 1; }
  bool isDriving() const { return carSkeleton->opacity() == kOccupied; }

  Layer* warehouseLayer = nullptr;  // scrolls; the hints and the small bursts lie in it
  HintAnimation* GV_hint = nullptr;
  ParticleSetup* GV_prtcl = nullptr;
  ParticleSetup* closingBurst = nullptr;  // lies in the window
  Picture* driveArrow = nullptr;
  Picture* stepClock = nullptr;
  Layer* truckLayer = nullptr;
  Picture* truckDoor = nullptr;
  Picture* truckDoorFrame = nullptr;
  Picture* boxTable = nullptr;
  Picture* tableBox = nullptr;  // tappable while it waits, occupied while it is taken, then clear
  std::array<Picture*, kBoxCount> shelfBoxes{};
  Skeleton* carSkeleton = nullptr;
  Picture* carriedBox = nullptr;  // at rest it is unseen, and is the touch area of the box on the forks

  TouchMode touchMode = TouchMode::Nothing;
  Carry carryState = Carry::Nothing;
  Direction driveDirection = Direction::None;
  Direction lastDirection = Direction::None;
  Point lastFinger;  // in the warehouse
  int placedCount = 0;
  SoundId doorSoundId = 0;
  SoundId vanSoundId = 0;
  SoundId carSoundId = 0;
};
