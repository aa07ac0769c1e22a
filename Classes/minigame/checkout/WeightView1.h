// The weighing counter. For each of four items the child presses its button, sticks the printed tag on it, and puts
// it in the basket.
#pragma once

#include "Classes/minigame/Customer.h"
#include "Classes/minigame/MiniGame.h"

class WeightView1 : public MiniGame {
 public:
  static constexpr std::string_view kName = "WeightView1";
  WeightView1();

 private:
  struct Slot {
    Picture* picture;  // clear while the slot is empty
    Picture* tag;
  };

  void CreateAll() override;
  void createBasket();
  void createMachines();
  void createItem();
  Label* createLabel(std::string_view text, float fontSize, Point place);
  void Generate_unique_num();
  void Start_Vocal() override { say("its billing time.mp3"); }

  void VegeTableCome();
  void GeneratePriceTag();
  void HintSound();
  void LevelComplete();
  // 0 before the first item.
  int currentKind() const { return itemCounter == 0 ? 0 : itemOrder[itemCounter - 1]; }

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch&) override { letGo(); }
  void press(int kind);
  void SetDefaultButton();
  void WrongAppreciation();
  void printTag();
  void carry(Picture* picture, const Touch& touch);
  void stickTag();
  void bag(const Slot& slot);
  void letGo();
  void hintAtTag();
  void hintAtBasket();

  HintAnimation* W1_hint = nullptr;
  ParticleSetup* W1_prtcl = nullptr;
  Customer* customer = nullptr;
  Picture* scoldingLock = nullptr;
  Picture* printedTag = nullptr;
  Picture* item = nullptr;  // plays every item in turn
  Picture* itemTag = nullptr;
  Picture* scaleShadow = nullptr;
  Label* weightDisplay = nullptr;
  std::vector<Picture*> buttons;  // by kind, from 1 at index 0
  std::vector<Slot> slots;

  std::vector<int> itemOrder;
  int itemCounter = 0;
  int selectedButton = 0;
  Point returnPoint;
  bool tagHeld = false, itemHeld = false;
  bool tagPromptDone = false, basketPromptDone = false;
};
