// The room, the markers, the buttons and the pop-ups that wait at scale 0.
#include "Classes/floor/LevelScreen.h"
#include "Classes/shell/TextTable.h"

namespace {

constexpr int kLastDay = 31;
// Together with Shopper::kOutsideZ, which is 2, these set the depth: scenery behind the wall, then
// shoppers outside, then the wall and its doors, then the fittings.
constexpr int kBehindWallZ = 1;
constexpr int kWallZ = 3;
constexpr int kFittingZ = 5;

// One round lasts 2.2 s: 0.6 s of rocking, 0.2 s to grow, 1.2 s held large and 0.2 s to shrink.
Action markerWobble() {
  return forever(sequence(rotateTo(0.2f, -20), rotateTo(0.2f, 20), rotateTo(0.2f, 0), scaleTo(0.2f, 1.2f), delay(1.2f),
                          scaleTo(0.2f, 1)));
}

// One round lasts 1.9 s, so the badge drifts in and out of step with the marker that carries it.
Action badgeShake() {
  return forever(
      sequence(delay(0.8f), repeat(sequence(rotateTo(0.1f, -20), rotateTo(0.1f, 20)), 5), rotateTo(0.1f, 0)));
}

Label* addCaption(Picture* board, const std::string& phrase) {
  auto* label = board->addAt<Label>(6, QivMultiLanguageString(phrase), "Luckiest Guy", 75);
  label->setPosition(board->size().centre() - Point{0, 5});
  label->setColour({242, 162, 0});
  label->wrapText({200, 200});
  return label;
}

}  // namespace

// createStoreFrame sets backgroundPicture, and until then onTouchesBegan ignores touches. The dirt
// is laid before the check-in opens, so it is there when that closes and asks for a cleaning hint.
// The hint timed here finds the check-in open and points at the card, unless punchCard has
// cancelled it.
void LevelScreen::CreateLoad() {
  hint_level = addAt<HintAnimation>(200);
  createStoreFrame();
  createCalendar();
  createStations();
  createTaskIndications();
  for (int slot = 0; Shopper & customer : customers) customer.create(*this, slot++);
  backButton = createNarrowSprite(this, "levelback.png", {54, 712}, kFittingZ);
  languageButton = createSprite(this, "Levelmulti.png", {885, 712}, kFittingZ);
  languageButton->setScale(0);
  funDustCreate();
  funcheckinoutlayerCreate();
  funshopOpenClose();
  funPhasePopupOpen();

  scheduleOnce(&LevelScreen::Start_Vocal, 1);
  scheduleOnce(&LevelScreen::hintGenerate, 1.5f);
  audio().playMusic(kFloorTune);
  scheduleOnce({&receptionist, &Receptionist::ReceptionIdleAnimationCall}, 1.5f);
}

void LevelScreen::createStoreFrame() {
  // The anchor is the point that stays still when a picture is scaled, so it decides towards which
  // edge a door or the barrier folds.
  const auto anchored = [this](std::string_view file, Point place, Point anchor, int z) {
    Picture* picture = createSprite(this, file, place, z);
    picture->setAnchor(anchor);
    return picture;
  };
  createSprite(this, "level_Godown.png", {982, 388}, kBehindWallZ);
  // The warehouse gets no hoppers, so tapArea passes it over unless it is active.
  areas[kWarehouse].hitPicture = anchored("level_godownSutter.png", {981, 512}, {0.5f, 1}, kBehindWallZ);
  createSprite(this, "level_godownsutterUp.png", {977, 386}, kBehindWallZ);
  createSprite(this, "level_Road.png", {538, 600}, kBehindWallZ);
  backgroundPicture = createSprite(this, "level_Background.png", kWindowCentre, kWallZ);
  // The first door is held at its right edge, x = 646, and the second at its left edge, x = 401.
  // Halving their widths therefore opens a gap in the middle.
  doorPictures = {anchored("level_Door1.png", {646, 570}, {1, 0.5f}, kWallZ),
                  anchored("level_Door2.png", {401, 570}, {0, 0.5f}, kWallZ)};

  const std::array trolleyPictures{createSprite(this, "level_trolly1.png", {625, 505}, kFittingZ),
                                   createSprite(this, "level_trolly2.png", {657, 469}, kFittingZ),
                                   createSprite(this, "level_trolly3.png", {688, 434}, kFittingZ)};
  // The middle trolley alone takes the tap and carries the area's state, but all three hop.
  areas[kTrolleys] = {trolleyPictures[1], {trolleyPictures.begin(), trolleyPictures.end()}};

  createSprite(this, "level_Carpet_1.png", {962, 292}, kFittingZ);
  createSprite(this, "level_Carpet_2.png", {520, 433}, kFittingZ);
  createSprite(this, "level_Line1.png", {521, 427}, kFittingZ);
  // Held at its right edge, x = 626, so doorAction folds it to a tenth of its width towards that
  // side. The piece beside it is fixed and not kept.
  barrier = anchored("level_Line2.png", {626, 429}, {1, 0.5f}, kFittingZ);
  createSprite(this, "level_Line2.png", {711, 429}, kFittingZ)->setScaleX(0.8f);
  createSprite(this, "level_Timer.png", {265, 500}, kFittingZ);
  createSprite(this, "level_flower1.png", {1019, 220}, kFittingZ);
  createSprite(this, "level_Godown_Symbol.png", {978, 500}, kFittingZ);
}

// Accepts 1 to 31. A stored 0 or 32 gives day 1, so callers may use the day minus one as an index.
int LevelScreen::storedDay() {
  const int day = settings().getInt("Day_Count");
  return day >= 1 && day <= kLastDay ? day : 1;
}

void LevelScreen::createCalendar() {
  dayNumber = storedDay();
  // Writes the checked value back, so a number out of range does not stay in the settings.
  settings().store("Day_Count", dayNumber);
  Picture* calendarPicture = createSprite(this, "level_Calender.png", {810, 712}, kFittingZ);
  auto* dayLabel = calendarPicture->addAt<Label>(5, std::to_string(dayNumber), "Ebrima", 30);
  dayLabel->setPosition({29, 32});
  dayLabel->setColour(kBlack);
}

// The markers already rock while hidden; funlevelopenindiShow places and reveals them. Their
// anchor is the middle of the bottom edge, so they swing about their foot. The badge is a child,
// so it moves with the marker and adds its own shake.
void LevelScreen::createTaskIndications() {
  for (Picture*& indication : taskIndications) {
    indication = createSprite(this, "level_levelopenindicationback.png", {106, 361}, 21);
    indication->setVisible(false);
    indication->setAnchor({0.5f, 0});
    indication->run(markerWobble());
    createSprite(indication, "level_levelopenindication.png", {36, 48})->run(badgeShake());
  }
}

// The layer stays at scale 0 until someone runs a scaling action on it. The backdrop goes in
// first, ahead of whatever the caller adds.
Layer* LevelScreen::addPopupLayer(int z, std::string_view backdrop) {
  auto* layer = addAt<Layer>(z);
  layer->setScale(0);
  createSprite(layer, backdrop, kWindowCentre);
  return layer;
}

// One sign serves both ends of the day. signLabel is kept because raiseSign changes its text
// between Open and Close.
void LevelScreen::funshopOpenClose() {
  signLayer = addPopupLayer(kPopupZ, "Complete_PopupBg.png");
  createSprite(signLayer, "level_openClose_glow.png", kWindowCentre)->run(forever(rotateBy(5, 360)));
  Picture* signBoard = createSprite(signLayer, "level_openBack.png", {512, 420});
  signLabel = addCaption(signBoard, "Open");
  createSprite(signBoard, "level_openClose_Light_Off.png", {212, 34})
      ->run(forever(animate({"level_openClose_Light_On.png", "level_openClose_Light_Off.png"}, 0.2f)));
  signOkButton = createSprite(signLayer, "level_openClose_Ok.png", {512, 202});
  addCaption(signOkButton, "Ok");
}

void LevelScreen::funPhasePopupOpen() {
  phasePopupLayer = addPopupLayer(kPopupZ, "level_phaseDarkBg.png");
  // The picture is a placeholder for the first showing: tapCustomer swaps the texture for the wish
  // of whoever was tapped.
  phasePicture = createNarrowSprite(phasePopupLayer, "level_phasepopup1.png", kWindowCentre);
  playButton = createNarrowSprite(phasePopupLayer, "level_phaseplay.png", {468, 239});
  sendOutButton = createNarrowSprite(phasePopupLayer, "level_phaseoutdoor.png", {759, 240});
  closeButton = createNarrowSprite(phasePopupLayer, "level_phasepopupclose.png", {756, 556});
}
