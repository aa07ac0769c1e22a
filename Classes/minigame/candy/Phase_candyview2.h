// Scooping candies: take what the customer wishes for from the plates, and pour it into her bag.
#pragma once

#include <deque>

#include "Classes/minigame/Customer.h"
#include "Classes/minigame/MiniGame.h"
#include "Classes/minigame/Praise.h"

class Phase_candyview2 : public MiniGame {
 public:
  static constexpr std::string_view kName = "Phase_candyview2";
  Phase_candyview2();

 private:
  struct Plate {
    int kind;
    Rect dropArea;
    std::deque<Picture*> candies;  // those still on it
  };
  struct Wish {
    int wishKind;
    int wishCount;  // falls as candies are scooped; its label follows at the pour
    Label* wishCountLabel;
  };
  // A taken candy's two copies.
  struct Scooped {
    Picture* scoopCandy;
    Picture* bagCandy;
  };

  void CreateAll() override;
  void createBubble();
  void Start_Vocal() override;
  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void endCarry();
  void dustpanAction();
  void fundustpanitemgenerate(Plate& plate);
  void pour(float wait, float travel);
  void bagitemGenerate();
  void showCount(const Wish& wish);
  void Dustpanvisible();
  void cancelHints();
  void hintGenerate();
  void appre();
  void viewComplete();

  std::array<HintAnimation*, 2> hint_candyview2{};  // the arrow's and the hand's
  ParticleSetup* par_candyview2 = nullptr;
  Customer* customer = nullptr;
  Picture* thoughtBubble = nullptr;
  std::array<Picture*, 2> bag{};
  Picture* scoopRest = nullptr;    // shown while the scoop lies in its place
  Picture* scoopInHand = nullptr;  // parked then
  std::vector<Plate> plates;
  std::vector<Wish> wishes;

  std::vector<Scooped> scooped;
  int candiesTaken = 0;
  bool carrying = false;
  PraiseLock praiseLocked{*this};
};
