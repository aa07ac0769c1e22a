// Fire safety: the child drags four pieces of equipment from a panel to their outlines on the wall, in any order.
#pragma once

#include "Classes/minigame/MiniGame.h"

class Fire_View : public MiniGame {
 public:
  static constexpr std::string_view kName = "Fire_View";
  Fire_View();

 private:
  struct Item {
    std::string picture;
    Picture* placeHolder = nullptr;  // occupied once it shows the item
    Picture* panelIcon = nullptr;
    Picture* rightTick = nullptr;
  };

  void CreateAll() override;
  void createWall();
  void createPanel();
  Label* createSignText(const std::string& key, float fontSize, Point place);
  void Start_Vocal() override;

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void putInPlace(Item& item);
  void Appreciation();
  void LevelComplete();

  ParticleSetup* Fire_prtcl = nullptr;
  Picture* cylinderShadow = nullptr;  // also the cool-down clock of the return sound
  Picture* dragItem = nullptr;        // shown while an item is held or flies back
  std::array<Item, 4> items;
  Item* selectedItem = nullptr;
};
