// Shopping for produce: the child fills a customer's basket from five lists of four kinds each.
#pragma once

#include "Classes/minigame/Customer.h"
#include "Classes/minigame/produce/ProduceGame.h"

class Vegetabel_view2 : public ProduceGame {
 public:
  static constexpr std::string_view kName = "Vegetabel_view2";
  Vegetabel_view2();

 private:
  struct Entry {
    int kind;
    Picture* icon;
    Picture* tick;
    Picture* inBasket;

    bool isDelivered() const { return tick->isVisible(); }
  };

  void CreateAll() override;
  void Create_All();
  void randomShadowGenerate();
  void Start_Vocal() override;

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void pick(int slot, const Touch& touch);
  void turnCustomer();
  void deliver(const Entry& entry);
  // Null for a kind that is not on the list.
  const Entry* entryOf(int kind) const;

  void Appreciation();
  void WrongAppreciation();
  void hintAfter(float seconds);
  void Show_Hint();
  void LevelComplete();
  void ResetAll();

  HintAnimation* hint1 = nullptr;
  ParticleSetup* prtcl_veg2 = nullptr;
  Customer* customer = nullptr;
  Layer* listLayer = nullptr;
  Picture* wrongVoiceClock = nullptr;

  std::vector<Entry> list;
  int listsDone = 0;
  int selectedSlot = 0;
};
