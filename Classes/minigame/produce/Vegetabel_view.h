// Restocking the produce: six rotten items go from the shelves onto a belt, which then brings six fresh ones.
#pragma once

#include "Classes/minigame/ShopGirl.h"
#include "Classes/minigame/produce/ProduceGame.h"

class Vegetabel_view : public ProduceGame {
 public:
  static constexpr std::string_view kName = "Vegetabel_view";
  Vegetabel_view();

 private:
  void CreateAll() override;
  void Create_All();
  void createSlot(int slot);
  void randomShadowGenerate();
  void Start_Vocal() override;
  void Entry_Sound();

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void pickRotten(int slot, const Touch& touch);
  void pickFresh(int slot, const Touch& touch);
  void pickFromBelt(int slot, const Touch& touch);
  void noticePick(std::string_view glance);
  void hideMarkedPlaces();
  bool isEmptied(int slot) const;

  void removeRotten(int slot);
  void changeBelt();
  void BeltSound() { beltSoundId = audio().play("Conveyor belt.mp3", true); }
  void BeltSoundStop() { audio().stop(beltSoundId); }
  void refill(int slot);
  void countPlacement(Point place);
  void HappyAnimation();
  void Appreciation();
  void Show_Hint();
  void LevelComplete();

  HintAnimation* hint = nullptr;
  ParticleSetup* Prtcl_veg = nullptr;
  ShopGirl* girl = nullptr;
  Layer* beltLayer = nullptr;
  BySlot<Picture*> rottenItem{}, beltRotten{}, beltFresh{}, beltRottenShadow{}, beltFreshShadow{};

  std::vector<int> chosenSlots;  // the rotten ones, in their order on the belt
  int placedCount = 0;           // removals, then refills
  int pickedShelf = 0, pickedRotten = 0, pickedBelt = 0;
  SoundId beltSoundId = 0;
};
