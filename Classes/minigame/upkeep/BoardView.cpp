/*
 * Lays out the scene and switches it between two states. At first a small board stands beside a
 * panel of display stands; a tap on it calls ShowBigBoard, which slides in the category panel and
 * starts at the title. A tap on the dimmer calls HideBigBoard, which returns to the stands.
 * Choices survive the switch, since both boards are updated together and categoryDone is not
 * reset. Once every category has a choice, the tick leads to LevelComplete.
 */
#include "Classes/minigame/upkeep/BoardView.h"

#include <utility>

using namespace sign;

namespace {

constexpr FrameSettings kFrameSettings{
    .screenName = "BoardView",
    .boardDelay = 1.5f,
    .popups = {.narrowQuitBoard = true},
};

constexpr Point kPanelPlace{931, 368};
constexpr Point kUpArrowPlace{927, 677};

// These two by category, from the stand on.
constexpr std::array<Point, kLastCategory> mainPanelButtonPos{
    {kParked, {921, 560}, {919, 385}, {921, 204}, {921, 560}, {919, 385}, {921, 204}}};
// clang-format off
constexpr Point subPanelThumbPos[kLastCategory][kMostItems]{
    {{918, 554}, {919, 372}, {918, 190},               {920, 547}, {918, 373}, {924, 193}},
    {{920, 570}, {920, 446}, {920, 322}, {920, 197},   {920, 570}, {920, 446}, {920, 322}, {920, 197}},
    {{920, 574}, {920, 406}, {920, 226},               {920, 575}, {920, 383}, {920, 216},
     {920, 560}, {920, 405}},
    {{920, 567}, {920, 436}, {920, 315}, {920, 194},   {920, 567}, {920, 436}, {920, 315}, {920, 194},
     {920, 567}, {920, 436}, {920, 315}, {920, 194}},
    {{920, 545}, {920, 380}, {920, 205},               {920, 545}, {920, 380}, {920, 205},
     {920, 545}, {920, 380}},
    {{920, 545}, {920, 380}, {920, 205},               {920, 545}, {920, 380}, {920, 205},
     {920, 545}},
    {{920, 545}, {920, 380}, {920, 205},               {920, 545}, {920, 380}, {920, 205},
     {920, 545}, {920, 380}, {920, 205}},
};
// clang-format on

// What both boards show, back to front.
struct Element {
  // Index into smallBoardItems and bigBoardItems: a category, or a slot from 8 to 13, whose
  // pictures come from the stickers.
  int entry;
  Point small, big;
  int z;

  int category() const { return entry < kFirstSlot ? entry : kStickers; }
};
// The stickers' own entry stays parked, as they show in the slots. The stand has no element here
// because CreateAll makes it apart from the boards.
constexpr std::array kElements{
    Element{kStickers, kParked, kParked, 0},
    Element{kBackground, {621, 416}, {311, 364}, 2},
    Element{kPattern, {621, 421}, {308, 364}, 2},
    Element{kFrame, {619, 418}, {308, 369}, 2},
    Element{kDiscount, {696, 472}, {426, 457}, 2},
    Element{kTitle, {589, 500}, {262, 492}, 2},
    Element{kFirstSlot, {543, 388}, {201, 323}, 3},
    Element{kFirstSlot + 1, {625, 388}, {317, 323}, 3},
    Element{kFirstSlot + 2, {705, 388}, {436, 323}, 3},
    Element{kFirstSlot + 3, {543, 318}, {201, 219}, 3},
    Element{kFirstSlot + 4, {625, 318}, {317, 219}, 3},
    Element{kFirstSlot + 5, {705, 318}, {436, 219}, 3},
};

// The big board's layer, when the board lies over the small one.
constexpr float kShrunkScale = 0.7f;
constexpr Point kShrunkPlace{240, 30};
// Longer than the panels' one-second slide and the dimmer's 0.8-second wait, so that input stays
// held until the change is over.
constexpr float kChangeOverSeconds = 1.2f;

}  // namespace

BoardView::BoardView() : MiniGame(kFrameSettings) {}

void BoardView::CreateAll() {
  prtcl_BV = addAt<ParticleSetup>(150);
  Bv_hint = addAt<HintAnimation>(kOverlayZ);
  background = createSprite(this, "BV_Background.png", kWindowCentre);
  createMainPanel();
  createSubPanel();
  createNarrowSprite(this, "BV_Base.png", {227, 255});
  // Hangs from the scene and not from smallBoardLayer, so the stand stays in view when that layer
  // is scaled to 0.
  smallBoardItems[kStand] = createNarrowSprite(this, bigPicture(kStand, 1), {219, 396});
  createSmallBoard();
  createBigBoard();
  // Reads the small board, the hint and the thumbs, so it can only follow their creation.
  ShowSubPanel();
  ShowIndication();
  tickButton = createNarrowSprite(this, "cupcake_Right.png", {789, 695});
  // This pulse is the single action that tapTick expects on a tick not yet tapped.
  ScaleInOutEffect(tickButton);
  tickButton->setOpacity(kClear);
}

void BoardView::createMainPanel() {
  mainPanelLayer = addAt<Layer>(2);
  mainPanelLayer->setPosition(kPanelParked);
  mainPanelBg = createNarrowSprite(mainPanelLayer, "BVPanel.png", kPanelPlace);
  for (int category = kStand; category <= kLastCategory; ++category) {
    // The stand gets a button too, parked and with the title's icon, so that loops starting at
    // kStand find no null entry.
    Picture* button = createNarrowSprite(mainPanelLayer, kPlainButton, mainPanelButtonPos[category - 1]);
    createSprite(button, numbered("BVPanel", std::max<int>(category, kTitle)), button->size().centre());
    mainPanelButtons[category] = button;
  }
  mainPanelDownArrow = createNarrowSprite(mainPanelLayer, "BVDown.png", {927, 77});
  mainPanelUpArrow = createNarrowSprite(mainPanelLayer, "BVUp.png", kUpArrowPlace);
}

void BoardView::createSubPanel() {
  subPanelLayer = addAt<Layer>(2);
  subPanelBg = createNarrowSprite(subPanelLayer, "BVPanel.png", kPanelPlace);
  subPanelDownArrow = createNarrowSprite(subPanelLayer, "BVDown.png", {927, 67});
  subPanelUpArrow = createNarrowSprite(subPanelLayer, "BVUp.png", kUpArrowPlace);
  for (int category = kStand; category <= kLastCategory; ++category) {
    for (int item = 1; item <= kMostItems; ++item) {
      // Each category gets 12 thumbs, which spares the loops a null check. The patterns stop at 7,
      // so their 8 to 12 are parked fillers with a stand's picture.
      subPanelThumbs[category][item] =
          item <= categoryOf(category).items
              ? createSprite(subPanelLayer, thumbPicture(category, item), subPanelThumbPos[category - 1][item - 1])
              : createSprite(subPanelLayer, thumbPicture(kStand, 1), kParked);
    }
  }
}

void BoardView::createSmallBoard() {
  smallBoardLayer = add<Layer>();
  smallBoard = createNarrowSprite(smallBoardLayer, "BV_SmallBoard.png", {635, 402});
  createSprite(smallBoard, "smallBoardShadow.png", {230, 74}, -1);
  for (const Element& element : kElements) {
    smallBoardItems[element.entry] =
        createNarrowSprite(smallBoardLayer, smallPicture(element.category(), 1), element.small, element.z);
  }
}

void BoardView::createBigBoard() {
  bigBoardLayer = addAt<Layer>(1);
  bigBoardLayer->setScale(0);
  bigBoardDimmer = createSprite(bigBoardLayer, "Complete_PopupBg.png", kWindowCentre);
  bigBoardDimmer->setOpacity(kClear);
  Picture* bigBoard = createNarrowSprite(bigBoardLayer, "BV_BigBoard.png", {328, 348});
  createSprite(bigBoard, "BigBoardShadow.png", {349, 109}, -1);
  for (const Element& element : kElements) {
    bigBoardItems[element.entry] =
        createNarrowSprite(bigBoardLayer, bigPicture(element.category(), 1), element.big, element.z);
  }
  dragSticker = createNarrowSprite(this, bigPicture(kStickers, 1), bigBoardItems[kFirstSlot]->position(), kOverlayZ);
  dragSticker->setVisible(false);
}

void BoardView::Start_Vocal() { interruptWith(categoryOf(kStand).prompt); }

void BoardView::onTouchesBegan(const Touch& touch) {
  // A panel is asked as soon as it leaves kPanelParked, so both are while the big board is open.
  // Of the four taps that come last, the first to take the touch shuts out the rest.
  if (subPanelLayer->position() != kPanelParked) tapSubPanel(touch);
  if (mainPanelLayer->position() != kPanelParked) tapMainPanel(touch);
  if (!tapSmallBoard(touch) && !tapDimmer(touch) && !tapBackButton(touch)) tapTick(touch);
}

bool BoardView::tapSmallBoard(const Touch& touch) {
  if (!smallBoard->isShown() || isBusy(smallBoardLayer) || !isTouched(smallBoard, touch)) return false;
  Bv_hint->HideHint();
  TapSound();
  ShowBigBoard();
  holdInputFor(kChangeOverSeconds);
  return true;
}

bool BoardView::tapDimmer(const Touch& touch) {
  const std::array panelParts{subPanelBg,  subPanelUpArrow,  subPanelDownArrow,
                              mainPanelBg, mainPanelUpArrow, mainPanelDownArrow};
  const auto isHit = [&](const Picture* part) { return isTouched(part, touch); };
  // The panels are drawn over the dimmer, so a touch on one of their parts must not count as a tap
  // beside the board.
  if (!isTappable(bigBoardDimmer) || !isHit(bigBoardDimmer) || std::ranges::any_of(panelParts, isHit)) return false;
  TapSound();
  HideBigBoard();
  holdInputFor(kChangeOverSeconds);
  return true;
}

// Its second pulse is what makes the tick deaf to further taps.
void BoardView::tapTick(const Touch& touch) {
  if (!isTouched(tickButton, touch) || !isTappable(tickButton) || tickButton->actionCount() != 1) return;
  TapSound();
  ScaleInOutEffect(tickButton);
  scheduleOnce(&BoardView::LevelComplete, 0);
}

void BoardView::ShowBigBoard() {
  if (!std::exchange(discountVoicePlayed, true)) interruptWith("Let's Find out Which food have discount today.mp3");
  // Has to precede beginCategory: ShowSubPanel would otherwise find the small board shown and
  // replace the slide to -200 with one to 0.
  smallBoardLayer->setScale(0);
  bigBoardLayer->setScale(kShrunkScale);
  bigBoardLayer->setPosition(kShrunkPlace);
  bigBoardLayer->run(together(scaleTo(0.2f, 1), moveTo(0.2f, {0, 0})));
  // The dimmer stays clear until then, so the board cannot be closed while it is still opening.
  bigBoardDimmer->run(sequence(delay(0.8f), fadeIn(0)));
  mainPanelLayer->run(moveTo(1, {0, 0}));
  slideSubPanelTo({-200, 0});
  mainPanelPage = 1;
  MainPanelUpDownManageMethod();
  markButton(kTitle);
  beginCategory(kTitle);
}

void BoardView::HideBigBoard() {
  for (int category = kTitle; category <= kLastCategory; ++category) mainPanelButtons[category]->stopActions();
  // The slide in takes 1 second and input was held for 1.2, so no move is left running that could
  // pull the layer back.
  mainPanelLayer->setPosition(kPanelParked);
  slideSubPanelTo({0, 0});
  bigBoardDimmer->setOpacity(kClear);
  bigBoardLayer->run(sequence(together(scaleTo(0.2f, kShrunkScale), moveTo(0.2f, kShrunkPlace)), scaleTo(0, 0)));
  // Waits out the 0.2 seconds of the shrinking, so the small board appears as the big one
  // vanishes.
  smallBoardLayer->run(sequence(delay(0.2f), scaleTo(0, 1)));
  // The small board's layer is still at scale 0 here, so ShowSubPanel does not disturb the slide
  // started above.
  beginCategory(kStand);
}

void BoardView::slideSubPanelTo(Point place) {
  subPanelLayer->stopActions();
  // Parked first, so that the panel comes in from the right even if it was already on screen.
  subPanelLayer->setPosition(kPanelParked);
  subPanelLayer->run(moveTo(1, place));
}

void BoardView::ShowIndication() {
  // Counted from the title on: choosing a stand leaves the hint coming back, while the first
  // finished part of the sign ends it for good.
  const bool signIsBegun = std::any_of(categoryDone.begin() + kTitle, categoryDone.end(), std::identity{});
  if (!signIsBegun && smallBoard->isShown()) Bv_hint->ShowTapHintHand({636, 336}, 0, 0.8f);
}

void BoardView::LevelComplete() {
  Appreciation();
  prtcl_BV->ResetParticle(Burst::PhaseComplete, {}, 0, true);
  showCompletionBoard();
}
