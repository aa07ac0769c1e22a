// The checkout counter: scan ten goods from the belt, sort the customer's money into the till, hand over the bill.
#pragma once

#include "Classes/minigame/Customer.h"
#include "Classes/minigame/Dragging.h"
#include "Classes/minigame/MiniGame.h"

class Reception_View : public MiniGame {
 public:
  static constexpr std::string_view kName = "Reception_View";
  Reception_View();

 private:
  // Money carries its value in its tag.
  enum Value { kSorted = -1, kFirstNote = 1, kSecondNote, kFirstCoin, kSecondCoin };
  static constexpr int kHeldZ = 99;
  static constexpr Point kBillPlace{411, 406};
  static constexpr std::array<Point, 6> customerMoneyPosition{
      {{1209, 169}, {1160, 168}, {1080, 163}, {1224, 135}, {1078, 140}, {1104, 150}}};

  // The counter, and where each touch goes: Reception_View.cpp
  void CreateAll() override;
  void createCounter();
  void createMoney();
  void Start_Vocal() override;
  void Entry_Sound();
  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void carry(Picture* held, const Touch& touch, float lift);
  void pleaseCustomer();

  // The belt and the scanner: ReceptionScanning.cpp
  void ChangeItem();
  void BeltSound();
  void BeltSoundStop();
  void showBeltHint();
  void takeItem(const Touch& touch);
  void moveItem(const Touch& touch);
  void dropItem();
  void scan();
  void Appreciation();
  void ShowLight();
  void PriceChange();

  // The money and the bill: ReceptionPayment.cpp
  void moveToTill();
  void ChangeOpenMachine();
  void promptOnce(bool& played, std::string_view line);
  void takeMoney(const Touch& touch);
  void moveMoney(const Touch& touch);
  void dropMoney();
  Picture* slotFor(const Picture* piece) const;
  void sortInto(Picture* slot);
  void ManageZorder();
  void ShowHint();
  void CoinSound();
  void MoneyDone();
  void TearSound();
  void showBillHint();
  bool takeBill(const Touch& touch);
  void moveBill(const Touch& touch);
  void dropBill();
  void LevelComplete();

  HintAnimation* RV_hint = nullptr;
  ParticleSetup* RV_prtcl = nullptr;
  Customer* customer = nullptr;
  Picture* beltStrip = nullptr;
  Picture* tillMachine = nullptr;
  Picture* bill = nullptr;
  Picture* priceLight = nullptr;
  Picture* scannerRedLight = nullptr;
  Label* priceLabel = nullptr;
  Picture* scanBeepClock = nullptr;
  Picture* happyClock = nullptr;
  std::vector<Picture*> tillMoney, customerMoney, drawerSlot;

  Picture* currentItem = nullptr;  // null until the first good comes
  int itemCount = 1;               // which good is on the belt
  bool itemGrabbed = false;
  float priceTotal = 0;
  SoundId beltSoundId = 0;

  std::optional<std::size_t> grabbedMoney;
  int customerMoneyCount = 0;
  int moneyPlacedCount = 0;
  bool billGrabbed = false;
  bool moneyPromptPlayed = false;
  bool billPromptPlayed = false;
};
