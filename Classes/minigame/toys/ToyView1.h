// Toy repair: three toys on the shelf are dusty, torn or missing parts. A tap opens one into its big view, a tray
// brings the towel, the needle or the parts, and the repaired toy shrinks back to its place.
#pragma once

#include "Classes/minigame/MiniGame.h"
#include "Classes/minigame/Rubbing.h"
#include "Classes/minigame/ShopGirl.h"
#include "Classes/minigame/toys/Toys.h"

class ToyView1 : public MiniGame {
 public:
  static constexpr std::string_view kName = "ToyView1";
  ToyView1();

 private:
  enum class Tool { None, Towel, Needle, Part };

  static constexpr int kViewZ = 4;
  static constexpr int kWholeTag = 1;
  static constexpr int kDamagedTag = 2;
  static constexpr Point kAboveFinger{0, 70};  // where whatever is in hand stands
  static constexpr float kHandHintDelay = 1.5f;

  // An arm or a leg of the robot or the hero doll.
  struct Limb {
    int number = 0;
    Picture* onToy = nullptr;
    Picture* outline = nullptr;
    Picture* onPlate = nullptr;
  };
  // One for each kind: a window-sized layer with the toy enlarged.
  struct BigView {
    Layer* layer = nullptr;
    Picture* panel = nullptr;
    Picture* damage = nullptr;  // the dirt or the tear
    std::vector<Picture*> threads;
    std::vector<Limb> limbs;
    std::vector<Limb*> missing;
  };
  struct DamagedToy {
    int index = 0;  // on the shelf
    ToyKind kind = kPenguin;
    Picture* picture = nullptr;
    Picture* shadow = nullptr;
    BigView* view = nullptr;
    int progress = 0;  // dots wiped, stitches made or parts put back
    bool prompted = false;
    bool repaired = false;
  };

  // The shelf and the story (ToyView1.cpp).
  void CreateAll() override;
  void createRoom();
  void createShelf();
  void GenerateRandomNumber();
  BigView& createBigView(ToyKind kind);
  BigView& viewOf(ToyKind kind) { return bigViews[kind - 1]; }
  void Start_Vocal() override;
  void CreateDifferentToyDust();
  bool openTouchedToy(const Touch& touch);
  Action shrinkToShelf(float scale);
  void showOnShelfAfter(float seconds);
  void prompt(std::string_view line, float least, float most);
  void praiseEvery(float least, float most);
  void Appreciation();
  void hintSoon() { scheduleOnce(&ToyView1::Show_Hint, 2); }
  void restartHintClock();
  void Show_Hint();
  void cheerSoon();
  void HappyAnimation();
  void LevelComplete();
  void Entry_Sound();

  // The tray and the touches (RepairTray.cpp).
  static Tool toolFor(ToyKind kind);
  void createTray();
  void TrayCome();
  void HideTrayTool();
  void sendTrayAway();
  void hintTool();
  void takeTool(Tool tool);
  void carry(Picture* tool, Picture* icon, const Touch& touch);
  void putToolDown();
  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;

  // RepairWiping.cpp
  void createDustyView(ToyKind kind);
  void createRubbing();
  void BigFirstToyOpen();
  void BigSixthToyOpen();
  void offerTowel();
  void hintTowel();
  void wipe(const Touch& touch);
  void silenceTowel();
  void finishWiping();
  void Level1and6done();

  // RepairStitching.cpp
  void createTornView(ToyKind kind);
  void hintNeedle();
  void sew(const Touch& touch);
  void stitch(Picture* thread, Point point);
  void showThread(Picture* thread);
  void SetdefaultNeedle();
  void finishStitching();
  void Tool2Tool3Done();

  // RepairMending.cpp
  void createBrokenView(ToyKind kind);
  void createPlateParts();
  void Generate_unique_num(BigView& view);
  void showMiniature(const DamagedToy& toy);
  void hintParts();
  void takeTouchedPart(const Touch& touch);
  void carryPart(const Touch& touch);
  void fitPart();
  void letPartGo();
  void SuperManDone();
  void RobotDone();
  void finishMending();

  ParticleSetup* prtcl_T1 = nullptr;
  HintAnimation* hint_T1 = nullptr;  // the arrow and the hand
  HintAnimation* hint_T2 = nullptr;  // the ring
  Picture* coolDownClock = nullptr;  // busy while praise has to wait
  ShopGirl* girl = nullptr;
  std::array<Picture*, kShelfToys> shelfToys{};
  std::array<BigView, kToyKinds> bigViews;
  std::array<DamagedToy, 3> damagedToys;  // one from each shelf
  std::array<Particles*, 3> sparkles{};
  DamagedToy* openedToy = nullptr;  // the last to be opened
  DamagedToy* trayToy = nullptr;    // the one that the tray last came for, a second after it opened
  bool viewOpen = false;

  Layer* toolTray = nullptr;
  Picture* towelIcon = nullptr;
  Picture* towel = nullptr;
  Picture* needleIcon = nullptr;
  Picture* needle = nullptr;
  Tool toolMode = Tool::None;
  Limb* heldPart = nullptr;
  std::optional<Rubbing> rubbing;
  std::optional<SoundId> towelSound;
};
