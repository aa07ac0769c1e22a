// The bakery: the child bakes a cupcake, decorates it and hands it to the customer who waits behind the counter.
// It is the same game for the cake table and for a customer.
#pragma once

#include "Classes/minigame/Customer.h"
#include "Classes/minigame/MiniGame.h"
#include "Classes/minigame/Praise.h"

class CupCakeVIew : public MiniGame {
 public:
  static constexpr std::string_view kName = "CupCakeVIew";
  CupCakeVIew();

 private:
  enum class Stage {
    PreHeat,
    OpenEmptyOven,
    PutIn,
    SwitchOn,
    Baking,
    OpenFullOven,
    TakeOut,
    Decorate,
    HandOver = 10,
    HandedOver,
  };
  enum class CakeDrag { None, IntoOven, OntoTable, ToCustomer };
  enum Tool { kIcing = 1, kCup, kTopping };

  // One tool's side of the decoration panel.
  struct ToolKit {
    std::vector<Picture*> thumbnails;
    Picture* button = nullptr;
    Picture* tick = nullptr;
    bool toolUsed = false;
  };

  // Of the cake layer, which is scaled about the middle of the window.
  struct CakePlace {
    Point position;
    float scale;
  };
  static constexpr CakePlace kOnTable{{0, 0}, 1}, kInOven{{380, 100}, 0.5f}, kEaten{{100, 100}, 0};
  // Where the cake's own picture stands, and where each new topping appears.
  static constexpr Point kCakeMiddle{288, 314};

  // CupCakeVIew.cpp: the set-up, the stages and the voices.
  void CreateAll() override;
  void createCake();
  void Start_Vocal() override { audio().play("Let's make the cup cake.mp3"); }
  void onLeaving() override;
  void sequenceIncrement();
  void vocal();
  void sayIfQuiet(std::string_view line);
  void appre();
  void Tap_Sound() { audio().play("Other button.mp3"); }

  // BakeryTouches.cpp: which touch does what, and the three drags of the cake.
  void listenForTouches() override;
  void onTouchesBegan(const Touch& touch) override;
  void onFingersMoved(Touches touches);
  void onTouchesEnded(const Touch& touch) override;
  Point inMainLayer(const Touch& touch) const { return mainLayer->toLocal(touch.location); }
  void pickUpCake(CakeDrag drag);
  void dragCake(Point finger);
  void missCake();
  void showDragHint(CakeDrag drag);
  void glideCake(float seconds, CakePlace to);
  void showShadowAfter(float seconds);
  void liftCakeAbovePanel();

  // BakeryOven.cpp
  void createOven();
  void pointAtSwitch();
  void touchOven(const Touch& touch);
  void showSwitch(bool running);
  void switchOn();
  void preHeat();
  void openDoor(CakeDrag next);
  void putCakeInOven();
  void startBaking();
  void endBaking(Point hint);
  void funTimerStop();
  void stopBakingEarly();
  void putCakeOnTable();
  void sendOvenAway();

  // BakeryPanel.cpp
  void panelCreate();
  void createThumbnails(int tool);
  void createToolButtons();
  ToolKit& kit(int tool) { return toolKits[tool - 1]; }
  void whichThumbVisible();
  void turnToPage(int page);
  void MainToolBtnsClick(int tool);
  void touchArrows(const Touch& touch);
  void touchToolButtons(const Touch& touch);
  void touchThumbPanel(const Touch& touch);
  void chechBondingBox(const Touch& touch);
  void markToolUsed();
  void applyItem(int item);
  void sparkleSound();

  // BakeryToppings.cpp
  void decorationItemCreate(int toppingKind);
  bool pickUpTopping(const Touch& touch);
  void dragTopping(Point finger);
  void turnAndResizeTopping(const Touch& first, const Touch& second);
  void releaseTopping(Point finger);
  void throwAway(Node* topping);

  // BakeryCustomer.cpp
  void createCustomer();
  void createFinishButton();
  void cheerIfFree();
  bool tapFinishButton(const Touch& touch);
  void flipcharacter();
  void handOver();
  void viewCompletePar();

  Stage stageCounter = Stage::PreHeat;
  CakeDrag cakeDragMode = CakeDrag::None;
  PraiseLock voiceBusy{*this};
  HintAnimation* hint_cupcake = nullptr;
  ParticleSetup* par_cupcakeview = nullptr;
  Customer* customerSkeleton = nullptr;
  Picture* finishButton = nullptr;

  Layer* cakeLayer = nullptr;  // the whole cake, which travels as one piece
  Picture* cakeShadow = nullptr;
  Picture* cakeCup = nullptr;
  Picture* cakeSprite = nullptr;
  Picture* creamSprite = nullptr;

  Picture* ovenBack = nullptr;
  Picture* ovenRedPart = nullptr;
  Picture* ovenProgressBar = nullptr;
  Picture* ovenFace = nullptr;
  Picture* switchOffSprite = nullptr;  // shown while the oven runs
  Picture* switchOnSprite = nullptr;   // shown while it does not
  Picture* ovenDoor = nullptr;
  SoundId ovenSoundId = 0;
  SoundId timerSoundId = 0;

  Layer* thumbLayer = nullptr;
  Layer* toolLayer = nullptr;
  Picture* thumbPanel = nullptr;
  Picture* upArrow = nullptr;
  Picture* downArrow = nullptr;
  std::array<ToolKit, 3> toolKits;
  int currentTool = kIcing;
  int currentPage = 1;
  bool finishShown = false;

  Picture* trashBin = nullptr;
  int toppingCount = 0;  // of those that can be picked up
  Node* heldTopping = nullptr;
  Point dragStartPoint;
  bool twoFingersSeen = false;  // during this hold
};
