// Trolleys and baskets: drag three of each from where they were left to the next free slot of their row.
#pragma once

#include "Classes/minigame/MiniGame.h"
#include "Classes/minigame/Praise.h"

class Phase_trollyView : public MiniGame {
 public:
  static constexpr std::string_view kName = "Phase_trollyView";
  Phase_trollyView();

 private:
  static constexpr int kSlots = 4;
  static constexpr int kLoosePerRow = kSlots - 1;

  // A picture and the shadow under it. Of the basket slots only the first has a shadow.
  struct Standing {
    Picture* picture = nullptr;
    Picture* shadow = nullptr;
  };
  struct Row {
    std::string_view file, shadowFile;
    std::array<Point, kSlots> slotPos;
    std::array<Standing, kSlots> slots{};
    std::array<Standing, kLoosePerRow> loose{};
    int filled = 1;

    const Standing& nextSlot() const { return slots[filled]; }
  };
  struct Held {
    Row* row;
    Standing object;
  };

  void CreateAll() override;
  void createLooseObjects();
  void createRows();
  void Start_Vocal() override;
  void showindication();
  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void showHeldAtHome(bool shown);
  void fillNextSlot();
  void appre();
  bool isAllArranged() const { return trolleys.filled == kSlots && baskets.filled == kSlots; }
  void viewCompletePar();

  Row trolleys{
      "trollyview_Trolley.png", "trollyview_trollyShadow.png", {{{501, 158}, {425, 158}, {326, 158}, {247, 158}}}};
  Row baskets{
      "trollyview_Basket.png", "trollyview_BasketShadow.png", {{{421, 381}, {421, 421}, {421, 460}, {421, 500}}}};
  std::optional<Held> heldObject;
  Picture* dragCopy = nullptr;
  HintAnimation* hint_trolly = nullptr;
  ParticleSetup* par_trolly = nullptr;
  PraiseLock praiseLock{*this};
};
