// Toy order: a customer thinks of three toys, one after another, and the child drags each from the shelf into a gift
// box.
#pragma once

#include "Classes/minigame/Customer.h"
#include "Classes/minigame/MiniGame.h"
#include "Classes/minigame/Praise.h"
#include "Classes/minigame/toys/Toys.h"

class phase_toyview2 : public MiniGame {
 public:
  static constexpr std::string_view kName = "phase_toyview2";
  phase_toyview2();

 private:
  struct ShelfToy {
    Picture* toySprite = nullptr;  // its tag is its kind
    Picture* toyShadow = nullptr;
    Point toyPos;
    int toyZ = 0;
  };

  void CreateAll() override;
  void createRoom();
  void createShelf();
  void createBox();
  void Start_Vocal() override;
  void bubblecreate();
  void openBox();
  void hintcreate();
  void appre();
  void boxclose();
  void viewComplete();

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void pick(ShelfToy& toy);
  void dropIntoBox();

  HintAnimation* hint_toyview2 = nullptr;
  ParticleSetup* par_toyview2 = nullptr;
  Customer* customer = nullptr;
  Picture* bubble = nullptr;
  Picture* bubbleItem = nullptr;  // its tag is the wanted kind
  Picture* boxBack = nullptr;
  Picture* boxFront = nullptr;
  Picture* boxLid = nullptr;
  Picture* boxShadow = nullptr;
  std::array<ShelfToy, kShelfToys> shelfToys;

  std::array<int, 3> wantedKind{};
  int requestNo = 0;
  bool awaitsToy = false;  // from a request until its one drop
  ShelfToy* pickedToy = nullptr;
  bool isDragging = false;
  bool promptDone = false;
  PraiseLock praiseLock{*this};
};
