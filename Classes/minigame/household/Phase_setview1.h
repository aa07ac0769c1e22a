// Arranging the household goods: six of them wait on the counter, to be dragged back onto their outlines.
#pragma once

#include "Classes/minigame/MiniGame.h"
#include "Classes/minigame/Praise.h"
#include "Classes/minigame/ShopGirl.h"
#include "Classes/minigame/household/HouseholdTable.h"

class Phase_setview1 : public MiniGame {
 public:
  static constexpr std::string_view kName = "Phase_setview1";
  Phase_setview1();

 private:
  // A good's copy on the counter. Only the six that are chosen show.
  struct PanelGood {
    const TableGood* good;
    Picture* panelShadow;
    Picture* panelObject;
    Point panelHome{};
  };

  void CreateAll() override;
  void createTable();
  void randomShadowGenerate();

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void pickFromTable(const TableGood& good);
  void pickFromPanel(const PanelGood& copy);
  void dragPanelGood(const Touch& touch);
  void placePanelGood();

  void lookAtPick(std::string_view clip, float occupiedFor);
  void cheer();
  void appre();
  bool allPlaced() const;
  void viewComplete();

  HouseholdTable table;
  std::vector<PanelGood> panelGoods;  // in the table's order
  const PanelGood* pickedPanel = nullptr;
  const TableGood* pickedTable = nullptr;
  int placedCount = 0;
  PraiseLock praiseLock{*this};
  Picture* dragCopy = nullptr;
  ShopGirl* shopkeeperGirl = nullptr;
  ParticleSetup* par_setview1 = nullptr;
  HintAnimation* hint_setview1 = nullptr;
};
