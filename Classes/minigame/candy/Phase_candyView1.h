// Arranging candies: 25 loose ones lie on the wrong plates, and each must go to its own. A plate holds eight.
#pragma once

#include "Classes/minigame/MiniGame.h"
#include "Classes/minigame/Praise.h"
#include "Classes/minigame/ShopGirl.h"

class Phase_candyView1 : public MiniGame {
 public:
  static constexpr std::string_view kName = "Phase_candyView1";
  Phase_candyView1();

 private:
  struct LooseCandy {
    Picture* picture;  // its tag is the group, from 1, on whose plate it starts
    int group;
    Point spotPosition, restPosition;
    bool placedFlag = false;
  };

  void CreateAll() override;
  void dropLooseCandies();
  void Start_Vocal() override;
  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  bool hasRoom(const LooseCandy& candy) const;
  LooseCandy* candyAt(Point point);
  void pick(LooseCandy& candy);
  void TouchON() { pickLock = false; }
  void funhint();
  void letGo();
  void placeOnPlate(LooseCandy& candy);
  void refuse(const LooseCandy& candy);
  void onewayhint();
  void toolcomplete();
  void girlanimation();
  void viewComplete();

  HintAnimation* hint_candyview1 = nullptr;
  ParticleSetup* par_candyview1 = nullptr;
  ShopGirl* shopGirl = nullptr;
  Label* fullLabel = nullptr;
  std::vector<Picture*> platePictures;  // these two by group
  std::vector<int> itemsOnPlate;
  std::vector<LooseCandy> candies;

  LooseCandy* selectedCandy = nullptr;
  Point burstPlace;
  bool pickLock = false;
  PraiseLock praiseLock{*this};
};
