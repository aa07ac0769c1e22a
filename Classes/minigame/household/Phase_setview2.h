// Household pairs: a cartoon shows what the customer needs, and the child fetches the two goods for it. Twice.
#pragma once

#include "Classes/minigame/Customer.h"
#include "Classes/minigame/MiniGame.h"
#include "Classes/minigame/Praise.h"
#include "Classes/minigame/household/Needs.h"

class Phase_setview2 : public MiniGame {
 public:
  static constexpr std::string_view kName = "Phase_setview2";
  Phase_setview2();

 private:
  static constexpr int kRequests = 2;
  static constexpr int kPair = 2;
  static constexpr int kHeldZ = 10;
  static constexpr Point kBasket{270, 148};

  struct Slot {
    Picture* questionMark;
    Picture* slotPicture;  // its tag is the kind that it waits for
  };

  // Phase_setview2.cpp: the scene and its requests.
  void CreateAll() override;
  void createSlots();
  void Start_Vocal() override;
  void layeranimationCreate();
  void funanimationApply();
  void animationLayerClose();
  void showThought(bool shown);
  void Show_Hint();
  void finishRequest();
  void viewReplace();
  void reset();
  void viewComplete();

  // PairsTouches.cpp
  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  bool pickGood(const Touch& touch);
  bool replayCartoon(const Touch& touch);
  void putSelectedBack();
  void dropIntoBasket(const Slot& slot);
  void hintAgain();
  void appre();
  // Null if no slot waits for that kind.
  const Slot* slotFor(GoodKind kind) const;
  Picture* heldCopy() const { return basketItem[rightDrops]; }

  HouseholdTable table;
  const Need* need = nullptr;  // null until the first cartoon
  int setview2Done = 0;        // requests finished
  int rightDrops = 0;
  const TableGood* selectedObject = nullptr;
  bool cartoonOpen = false;
  SoundId rubSoundId = 0;
  PraiseLock praiseLock{*this};

  std::array<Slot, kPair> slots{};
  std::array<Picture*, kPair> basketItem{};
  Picture* thinkPopup = nullptr;
  Picture* bulb = nullptr;
  Layer* cartoonLayer = nullptr;
  Customer* customer = nullptr;
  ParticleSetup* par_setview2 = nullptr;
  HintAnimation* hint_setview2 = nullptr;
};
