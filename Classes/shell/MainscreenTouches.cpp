/*
 * Turns touches and the back key into the home screen's actions. onTouchesBegan gives a touch to
 * one handler, and repeated taps are held off either by marking a picture busy or by switching all
 * input off. The camera saves a picture before it asks the host to share it; Play leaves for the
 * floor through navigate.
 */
#include "Classes/floor/LevelScreen.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/shell/LanguageSelection.h"
#include "Classes/shell/Mainscreen.h"
#include "Classes/shell/TransitionRoundFade.h"
#include "engine/Canvas.h"
#include "engine/Log.h"

// The first match takes the touch, so the order decides where pictures overlap. The language
// button, camera and Play skip the busy check: openFrom refuses a second pop-up, and the other two
// switch input off themselves.
void Mainscreen::onTouchesBegan(const Touch& touch) {
  const auto isFreeAndTouched = [&](const Node* node) { return node && isTouched(node, touch) && isTappable(node); };
  if (titleLayer->isVisible() && isFreeAndTouched(titlePlate)) return tapTitle();
  if (languageTitle->isVisible() && isFreeAndTouched(languageTitle)) return tapLanguageTitle();
  if (isTouched(languageButton, touch)) return LanguageSelection::openFrom(languageButton);
  if (isFreeAndTouched(musicSwitch.button)) return flip(musicSwitch);
  if (isFreeAndTouched(soundSwitch.button)) return flip(soundSwitch);
  if (isTouched(cameraButton, touch)) return tapCamera();
  if (isTouched(playButton, touch)) return tapPlay();
  if (isFreeAndTouched(boy.figure)) return boy.greet();
  if (isFreeAndTouched(girl.figure)) return girl.greet();
}

void Mainscreen::tapTitle() {
  Start_Vocal();
  popLetters();
  titlePlate->run(fadeIn(3));
}

void Mainscreen::tapLanguageTitle() {
  Start_Vocal();
  languageTitle->run(sequence(scaleTo(0.4f, 1.05f, 0.9f), scaleTo(0.5f, 0.8f, 1.1f), scaleTo(0.2f, 1), delay(1.2f)));
}

void Mainscreen::flip(Switch& toggled) {
  // Without this a quick second tap would flip the switch straight back.
  occupyFor(toggled.button, 1.1f);
  TapSound();
  ScaleInOutEffectOnce1(toggled.button);
  // `isOn` refers to the global `music` or `effects`, so the state outlives this scene.
  toggled.isOn = !toggled.isOn;
  (audio().*toggled.setVolume)(toggled.isOn ? 1 : 0);
  toggled.button->setTexture(toggled.picture());
}

void Mainscreen::tapCamera() {
  demoClass::QIVPromotion_HideMoreButton();
  Touch_Disable();
  // A switch-on that is still pending would end the 3 seconds early.
  unschedule(&Mainscreen::Touch_Enable);
  scheduleOnce(&Mainscreen::Touch_Enable, 3);
  scheduleOnce(&Mainscreen::ShowMoreButton, 0.5f);
  // The full turn is followed by a reset to angle 0, so turns do not add up over several taps.
  cameraButton->run(sequence(rotateBy(0.5f, 360), rotateTo(0, 0), delay(1)));
  TapSound();
  if (savePicture()) demoClass::Open_Share_Sheet();
}

// Of this layer alone, which leaves out the banner squeeze of the scene round it.
bool Mainscreen::savePicture() {
  const std::array buttons{playButton, cameraButton, soundSwitch.button, musicSwitch.button, languageButton};
  Canvas canvas;
  // Hidden only for the stamp. All five are shown afterwards whatever they were before, so none
  // may be hidden for another reason.
  for (Picture* button : buttons) button->setVisible(false);
  canvas.stamp(*this);
  for (Picture* button : buttons) button->setVisible(true);
  const engine::DataFolder& folder = director().platform.dataFolder;
  const std::string png = canvas.png();
  // An empty encoding counts as a failure and never reaches the disk.
  const bool saved = !png.empty() && folder.writeWhole(kSavedPicture, png);
  if (!saved) {
    engine::log("game", "cannot write " + (folder.path() / kSavedPicture).string() + "; there is nothing to share");
  }
  return saved;
}

void Mainscreen::ShowMoreButton() { demoClass::QIVPromotion_ShowMoreButton(); }

void Mainscreen::tapPlay() {
  // Input is already on when the wipe from the floor ends, and the opening's switch-on must not undo this.
  unschedule(&Mainscreen::Touch_Enable);
  Touch_Disable();
  ScaleInOutEffectOnce(playButton);
  demoClass::QIVPromotion_HideMoreButton();
  isMainScreen = false;
  particle->ResetParticle(Burst::ToolComplete, playButton->position(), 0.1f, true);
  scheduleOnce(&Mainscreen::navigate, 2.5f);
}

// The wipe lasts 1 second and swaps the scenes halfway, at 0.5.
void Mainscreen::navigate() { director().replace(TransitionRoundFade::create(1, createScene<LevelScreen>())); }

void Mainscreen::EnabledKeyBack() {
  listeners().keyReleased = [this](int key) {
    // closeOver runs first and for any key, so an open pop-up uses the key up. Only the back key
    // with none open asks to close the app.
    if (!LanguageSelection::closeOver(*this) && key == kBackKey) demoClass::getInstance();
  };
}
