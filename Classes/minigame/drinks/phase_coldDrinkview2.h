// Selling a drink: pay coins into the machine, tap the lit sign of the drink, and hand it to the customer.
#pragma once

#include "Classes/minigame/Customer.h"
#include "Classes/minigame/MiniGame.h"
#include "Classes/minigame/drinks/Drinks.h"

class phase_coldDrinkview2 : public MiniGame {
 public:
  static constexpr std::string_view kName = "phase_coldDrinkview2";
  phase_coldDrinkview2();

 private:
  struct Coin {
    Picture* lying;    // on the plate; occupied once it is in the machine
    Picture* upright;  // in its place while it is carried
  };
  struct Sign {
    int drink;
    int price;
    Picture* light;
  };

  void CreateAll() override;
  void createPile(int price);
  void Start_Vocal() override;
  void speak(std::string_view line);
  void funsoundON() { coinPromptDue = true; }
  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void takeCoin(const Coin& coin);
  void insertCoin();
  void addCredit(int tenths);
  void dispense(const Sign& chosen);
  void handOver();
  void hintSoon() { scheduleOnce(&phase_coldDrinkview2::onewayHint, 1); }
  void cancelHint();
  void onewayHint();
  void viewComplete();

  HintAnimation* hint_colddrinkview2 = nullptr;
  ParticleSetup* par_colddrinkview2 = nullptr;
  Customer* customer = nullptr;
  Picture* coinPlate = nullptr;
  Label* creditLabel = nullptr;
  std::vector<Coin> coins;
  std::vector<Sign> signs;
  std::vector<Picture*> dispensedDrinks;  // not yet handed over

  int wantedDrink = 0;
  int credit = 0;  // in tenths
  const Coin* draggedCoin = nullptr;
  Picture* draggedDrink = nullptr;
  bool coinPromptDue = false;  // from the end of the opening line until the prompt has played
  bool dispensed = false;
};
