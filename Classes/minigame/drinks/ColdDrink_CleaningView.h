// Cleaning the drinks machine: spray it, foam it with the sponge, and wipe it with the towel.
#pragma once

#include "Classes/minigame/MiniGame.h"
#include "Classes/minigame/Rubbing.h"
#include "Classes/minigame/ShopGirl.h"

class ColdDrink_CleaningView : public MiniGame {
 public:
  static constexpr std::string_view kName = "ColdDrink_CleaningView";
  ColdDrink_CleaningView();

 private:
  // The tool of the running step is the one that is tappable.
  enum class Tool { None, Spray, Sponge, Towel };
  using Pieces = std::vector<Picture*>;
  static constexpr int kSamplePoints = 269;
  static constexpr Point kSprayHome{187, 242};
  static constexpr Point kSpongeHome{186, 198};
  static constexpr Point kTowelHome{192, 191};

  // The machine, the tray and the voices: ColdDrink_CleaningView.cpp
  void CreateAll() override;
  void createMachine();
  void createFoamAndWater();
  void createTray();
  void Start_Vocal() override;
  void Entry_Sound();
  void ToolEntry();
  void Appreciation();
  void HappyAnimation();
  void onLeaving() override { shopGirl->stopActions(); }

  // The three steps: CleaningTools.cpp
  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void take(Tool tool, void (ColdDrink_CleaningView::*hint)());
  void takeTowel();
  void beginStroke(std::string_view sound, Particles* effect);
  void putToolDown();
  void spray(const Touch& touch);
  void foam(const Touch& touch);
  void wipe(const Touch& touch);
  bool soak(const Pieces& pieces, const Picture* tool, int rise);
  void dry(const Pieces& pieces, int fall, int& count);
  void countStep();
  void praiseIfDue();
  void endStep(Picture* finished, Picture* next);
  void pointAtOneOf(const Pieces& pieces, std::uint8_t doneOpacity);
  void ShowHintForSpray();
  void ShowHintForShop();
  void ShowHintForTowel();
  void LevelComplete();
  void LevelComplete1();

  HintAnimation* cd_hint = nullptr;
  ParticleSetup* cd_prtcl = nullptr;
  ShopGirl* shopGirl = nullptr;
  Picture* dustOverlay = nullptr;
  std::optional<Rubbing> dust;
  Pieces bubbles, drops;
  Layer* toolTray = nullptr;
  Picture* sprayBottle = nullptr;
  Picture* sponge = nullptr;
  Picture* towel = nullptr;
  Picture* towelInHand = nullptr;
  Picture* nozzleProbe = nullptr;  // unseen: its box is where the spray reaches
  Particles* sprayEffect = nullptr;
  Particles* foamEffect = nullptr;

  Tool currentTool = Tool::None;
  SoundId toolSoundId = 0;  // 0 between strokes
  int stepCount = 0;        // drops wetted, bubbles foamed or points wiped
  int wipedDrops = 0;
  int wipedBubbles = 0;
  bool dustDrawn = false;
};
