/*
 * Builds the home screen and plays its opening as a timetable of scheduled calls. init makes the
 * pictures and sets the timers; the house zooms in and then calls CharacterCreate, StartAllEffect
 * pops up the title and buttons, and IdleEffectStart gives them their lasting motion. From then on
 * each child's timer chooses between resting and greeting. The delays interlock, so moving one
 * means checking those that follow.
 */
#include "Classes/shell/Mainscreen.h"

#include "Classes/shell/FirstRun.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/shell/LanguageSelection.h"
#include "Classes/shell/Loading_Screen.h"

namespace {

// Top centres.
constexpr std::array<Point, 16> kLetterPlaces{{{438, 757},
                                               {481, 743},
                                               {531, 740},
                                               {599, 756},
                                               {255, 690},
                                               {308, 656},
                                               {362, 659},
                                               {414, 659},
                                               {470, 664},
                                               {530, 658},
                                               {586, 664},
                                               {637, 660},
                                               {690, 655},
                                               {734, 654},
                                               {778, 656},
                                               {508, 610}}};

struct Entrance {
  std::string_view skeleton;
  Point from, to;
  float scale;
  float shadowHeight;
};
constexpr Entrance kBoy{"boy", {-209, 35}, {209, 35}, 1, 20};
constexpr Entrance kGirl{"girl", {1200, 40}, {879, 40}, 0.9f, 10};

Skeleton* walkIn(Node* parent, const Entrance& child) {
  Skeleton* figure = createSkeleton(parent, child.skeleton, child.from, {child.scale * BTN_ScaleX, child.scale}, 2);
  createShadow(figure)->setPosition({0, child.shadowHeight});
  figure->run(moveTo(0.5f, child.to));
  return figure;
}

// `restX` is the width to end on: with 1, the picture grows to 1.2 in 0.3 seconds and settles at 1
// in another 0.3. The scales are absolute, so this also brings in a picture that starts at 0.
Action pop(float restX) { return sequence(scaleTo(0.3f, 1.2f * restX, 1.2f), scaleTo(0.3f, restX, 1)); }

Action swell(float wait, float factor, float up, float down) {
  return sequence(delay(wait), scaleTo(up, factor * BTN_ScaleX, factor), scaleTo(down, BTN_ScaleX, 1));
}

Action unevenSwell(float wait) {
  // Drawn in a statement of its own: C++ leaves the order in which a call's arguments are
  // evaluated open, so two draws inside one call could change places.
  const float up = randomReal(0.2f, 0.5f);
  return swell(wait, 1.1f, up, randomReal(0.2f, 0.5f));
}

}  // namespace

void Mainscreen::init() {
  GoogleAnalytics::sendScreen("Pelmora : Mainscreen");
  isMainScreen = true;
  storeFirstRunShuffles();
  particle = addAt<ParticleSetup>(5200);
  addAt<Loading_Screen>(100);
  createShopFront();
  CreateAll();
  CreateTitle();
  scheduleOnce(&Mainscreen::ShowPopup, 0.8f);
  scheduleOnce(&Mainscreen::Start_Vocal, 1);
  scheduleOnce(&Mainscreen::StartAllEffect, 1.2f);
  scheduleOnce(&Mainscreen::IdleEffectStart, 2.2f);
  scheduleOnce(&Mainscreen::EnabledKeyBack, 3);
  // Input stays off for the first 2 seconds. The children are in place by 0.8 + 0.5 + 0.5 = 1.8,
  // just before it returns.
  Touch_Disable();
  scheduleOnce(&Mainscreen::Touch_Enable, 2);
  listeners().began = [this](const Touch& touch) {
    onTouchesBegan(touch);
    return true;
  };
  listeners().ended = [this](const Touch& touch) { logTouch(toLocal(touch.location)); };
}

void Mainscreen::createShopFront() {
  createSprite(this, "Mainscreen_sky-bg.png", kWindowCentre);
  add<Particles>("SkyParticle.plist");
  createSprite(this, "Mainscreen_front-bg.png", kWindowCentre);
  house = createSprite(this, "MainScreenHouse1.png", {512, 400}, 1);
  house->setScale(3);
  // At z 10 the shrinking house covers the title layer (2) and the buttons (5); at 1 it is behind
  // them again. The children are made once the zoom is over, at 1.3 seconds.
  house->run(sequence(delay(0.8f), KxZorderLocal::create(10), scaleTo(0.5f, 1),
                      call(this, &Mainscreen::CharacterCreate), KxZorderLocal::create(1)));
}

void Mainscreen::CreateAll() {
  const auto button = [this](std::string_view file, Point place) {
    Picture* picture = createSprite(this, file, place, 5);
    picture->setScale(0);
    return picture;
  };
  playButton = button("MainScreen_play.png", {517, 332});
  cameraButton = button("Setting2.png", {52, 616});
  // The picture follows the global flag, so a switch that was turned off still shows as off when
  // the home screen is built again.
  soundSwitch.button = button(soundSwitch.picture(), {52, 716});
  musicSwitch.button = button(musicSwitch.picture(), {866, 716});
  languageButton = button("Levelmulti.png", {155, 714});
}

void Mainscreen::CreateTitle() {
  titleLayer = addAt<Layer>(2);
  titlePlate = createSprite(titleLayer, "Mainscreen_title-back.png", {513, 661});
  titlePlate->setScale(0);
  for (int number = 1; const Point place : kLetterPlaces) {
    letters.push_back(createSprite(titleLayer, numbered("MainScreen_Title", number++), place));
    letters.back()->setAnchor({0.5f, 1});
    letters.back()->setScale(0);
  }
  // Both titles are built and animated in any language; visibility alone decides which one is
  // seen, and onTouchesBegan checks it.
  languageTitle = createSprite(this, numbered("Languague", LanguageID), {504, 629}, 11);
  titleLayer->setVisible(LanguageID == kEnglish);
  languageTitle->setVisible(LanguageID != kEnglish);
}

void Mainscreen::CharacterCreate() {
  boy.figure = walkIn(this, kBoy);
  girl.figure = walkIn(this, kGirl);
  // The timers start only now, since idle() works on `figure`, which is null before walkIn.
  scheduleEvery(&Mainscreen::IdleAnimationGirl, 1);
  scheduleEvery(&Mainscreen::IdleAnimationBoy, 1);
}

void Mainscreen::StartAllEffect() {
  languageTitle->run(unevenSwell(1));
  titlePlate->run(sequence(delay(0.1f), pop(1)));
  popLetters();
  playButton->run(sequence(delay(0.8f), together(scaleTo(0.2f, BTN_ScaleX, 1), jumpTo(0.2f, {479, 144}, 50, 1)),
                           moveTo(0.2f, {651, 144})));
  for (Picture* button : {musicSwitch.button, soundSwitch.button, cameraButton}) {
    button->run(sequence(delay(0.8f), repeat(pop(BTN_ScaleX), 2)));
  }
  // 3.2 seconds after init, when the switches and the camera have finished popping: 1.2 + 0.8 + 2
  // * 0.6.
  scheduleOnce(&Mainscreen::DoorOpen, 2);
}

void Mainscreen::popLetters() {
  // The first letter waits 0.07 seconds and the sixteenth 1.12, so the last one has settled after
  // 1.72.
  for (float number = 1; Picture * letter : letters) letter->run(sequence(delay(0.07f * number++), pop(1)));
}

void Mainscreen::IdleEffectStart() {
  for (Picture* button : {musicSwitch.button, playButton, soundSwitch.button, cameraButton}) {
    MainscreenScaleInOutEffect(button);
  }
  titleLayer->run(forever(swell(randomReal(2, 6), 1.05f, 0.2f, 0.2f)));
  languageTitle->run(forever(unevenSwell(randomReal(1, 2.5f))));
}

// Also the answer to a tap on either title. Both are marked busy, for 5 and 3 seconds, so that
// quick taps do not keep restarting the tune.
void Mainscreen::Start_Vocal() {
  audio().stopMusic();
  audio().playMusic(kHomeTune);
  audio().play("pelmora.mp3");
  occupyFor(titlePlate, 5);
  occupyFor(languageTitle, 3);
}

void Mainscreen::ShowPopup() {
  demoClass::QIVPromotion_ShowMoreButton();
  demoClass::QIVPromotion_ShowHomeScreenPopup(true);
}

void Mainscreen::Child::idle() {
  if (!isTappable(figure)) return;
  constexpr std::array kRests{"Idle_EB", "Idle"};
  // Before the first greeting the choice is fixed at 2, which greets. After it, 0 and 1 queue a
  // rest and 2 greets again.
  const std::size_t choice = greeted ? randomBelow(kRests.size() + 1) : kRests.size();
  greeted = true;
  choice < kRests.size() ? figure->queueClip(kRests[choice]) : greet();
}

void Mainscreen::Child::greet() {
  // While the child is busy, idle() skips its ticks and onTouchesBegan ignores taps, so neither
  // starts the greeting over.
  occupyFor(figure, 2);
  figure->setClip("Tap");
  audio().play(voice);
}
