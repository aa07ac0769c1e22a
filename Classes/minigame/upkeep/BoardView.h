// The sign board: pick a display stand, then open the board and choose each part of the shop's sign.
#pragma once

#include "Classes/minigame/MiniGame.h"
#include "Classes/minigame/upkeep/BoardCatalogue.h"

// Pictures are created once; choosing, paging and switching boards change their textures, scales
// and positions. currentCategory steers the thumbs and the choices, and is changed through
// beginCategory alone, so that page, selection and dragged sticker are reset with it.
class BoardView : public MiniGame {
 public:
  static constexpr std::string_view kName = "BoardView";
  BoardView();

 private:
  // Off to the right. A panel layer at exactly this point is passed over by touches.
  static constexpr Point kPanelParked{1500, 0};
  static constexpr std::string_view kPlainButton = "BV_Button.png";
  static constexpr int kNoItem = -1;

  // One longer than the number of categories, so that a category number is itself the index and
  // place 0 goes unused.
  template <class Value>
  using ByCategory = std::array<Value, sign::kLastCategory + 1>;
  // By category, and after those the sticker slots.
  using BoardItems = std::array<Picture*, sign::kLastSlot + 1>;

  // The layout, where each touch goes, and the end: BoardView.cpp
  void CreateAll() override;
  void createMainPanel();
  void createSubPanel();
  void createSmallBoard();
  void createBigBoard();
  void Start_Vocal() override;
  void onTouchesBegan(const Touch& touch) override;
  bool tapSmallBoard(const Touch& touch);
  bool tapDimmer(const Touch& touch);
  void tapTick(const Touch& touch);
  void ShowBigBoard();
  void HideBigBoard();
  void slideSubPanelTo(Point place);
  void ShowIndication();
  void LevelComplete();

  // The two panels and their pages: BoardPanels.cpp
  void tapSubPanel(const Touch& touch);
  void tapMainPanel(const Touch& touch);
  void selectCategory(int category);
  void beginCategory(int category);
  void markButton(int category);
  void Entry_Sound();
  void ShowSubPanel();
  void NextPreviousManageMethod();
  void MainPanelUpDownManageMethod();
  void settleThumbs();

  // Choices and stickers: BoardChoices.cpp
  void chooseItem(int item);
  void Change_Tex();
  void putOnBoards(int entry);
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void dropSticker(const Touch& touch);
  void letGoOfSticker();
  void celebrateChoice(Point place);
  void Appreciation();

  ParticleSetup* prtcl_BV = nullptr;
  HintAnimation* Bv_hint = nullptr;
  Picture* tickButton = nullptr;

  Layer* mainPanelLayer = nullptr;
  Picture* mainPanelBg = nullptr;
  Picture* mainPanelUpArrow = nullptr;
  Picture* mainPanelDownArrow = nullptr;
  ByCategory<Picture*> mainPanelButtons{};
  int mainPanelPage = 1;
  // Both ends are inclusive. They stay 0 until the big board first opens, and up to then the
  // parked panel gets no touches.
  int firstMainButton = 0;
  int lastMainButton = 0;

  Layer* subPanelLayer = nullptr;
  Picture* subPanelBg = nullptr;
  Picture* subPanelUpArrow = nullptr;
  Picture* subPanelDownArrow = nullptr;
  ByCategory<std::array<Picture*, sign::kMostItems + 1>> subPanelThumbs{};
  int subPanelPage = 1;
  // Inclusive item numbers of the current page, set by NextPreviousManageMethod.
  int firstSubItem = 0;
  int lastSubItem = 0;

  Layer* smallBoardLayer = nullptr;
  Picture* smallBoard = nullptr;
  BoardItems smallBoardItems{};
  Layer* bigBoardLayer = nullptr;
  Picture* bigBoardDimmer = nullptr;
  // The stand's entry stays null; Change_Tex turns away before reaching it.
  BoardItems bigBoardItems{};
  Picture* dragSticker = nullptr;

  int currentCategory = sign::kStand;
  int selectedItem = kNoItem;
  // Set by picking a sticker, cleared by its drop or a change of category. The sprite itself
  // appears only once the finger moves.
  bool isDraggingSticker = false;
  ByCategory<bool> promptPlayed{};
  // Entries only ever turn true. One sticker is enough for its category, and swapping an item
  // later keeps it done.
  ByCategory<bool> categoryDone{};
  bool discountVoicePlayed = false;
  // Latched when all seven are done, so later choices are praised as usual and leave the tick
  // alone.
  bool boardComplete = false;
};
