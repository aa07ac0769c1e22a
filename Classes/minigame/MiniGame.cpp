/*
 * Carries a mini-game from its opening to the return to the floor, and calls the game's own parts
 * through virtual methods. A new touch goes to the pop-ups first and only then to the game. The
 * quit pop-up, the completion board and the back key all leave through leaveAfter, which clears
 * the scene's schedule and then sets navigate_level as the last callback.
 */
#include "Classes/minigame/MiniGame.h"

#include "Classes/shell/HostBridge.h"

namespace {

constexpr float kBackButtonY = 700;
constexpr float kButtonSeconds = 0.5f;  // how long a frame button stays busy, and how long leaving by one takes

}  // namespace

void MiniGame::init() {
  GoogleAnalytics::sendScreen("Pelmora : " + std::string(frame.screenName));
  if (frame.hidesPromotion) {
    demoClass::QIVPromotion_ShowHomeScreenPopup(false);
    demoClass::QIVPromotion_HideMoreButton();
  }
  scheduleOnce(&MiniGame::EnabledKeyBack, frame.backKeyDelay);
  scheduleOnce(&MiniGame::Start_Vocal, frame.openingLineDelay);
  // CreateAll must come before the button and the squeeze, which use the mainLayer and background
  // that it sets. The listeners come after the pop-ups, because popupsTake asks both of them.
  CreateAll();
  createBackButton();
  squeezedLayer()->setScaleX(frame.squeeze.scale);
  if (background) background->setScaleX(frame.squeeze.backgroundScale);
  quitpopupcreate();
  completSCreenCreate();
  listenForTouches();
  if (frame.inputOffFor > 0) holdInputFor(frame.inputOffFor);
}

Layer* MiniGame::squeezedLayer() {
  // Squeezed::Nothing also gives the scene layer, and relies on the scale being left at 1.
  return frame.squeeze.layer == FrameSettings::Squeezed::MainLayer ? mainLayer : this;
}

void MiniGame::createBackButton() {
  backButton = createSprite(squeezedLayer(), "levelback.png", {frame.back.x, kBackButtonY}, frame.back.z);
  if (frame.back.narrow) backButton->setScaleX(BTN_ScaleX);
}

void MiniGame::listenForTouches() {
  listeners().began = [this](const Touch& touch) {
    if (!popupsTake(touch)) onTouchesBegan(touch);
    return true;
  };
  // Only beginnings are offered to the pop-ups, so a move or an end can reach the game without an
  // onTouchesBegan before it.
  listeners().moved = [this](const Touch& touch) { onTouchesMoved(touch); };
  listeners().ended = [this](const Touch& touch) {
    // A main layer that slides is logged in its own units; one that is only squeezed is not.
    logTouch((mainLayer && mainLayer != squeezedLayer() ? mainLayer : this)->toLocal(touch.location));
    onTouchesEnded(touch);
  };
}

bool MiniGame::popupsTake(const Touch& touch) {
  const bool boardIsUp = completeLayer->isUp();
  if (!boardIsUp && !quitLayer->isUp()) return false;
  if (boardIsUp ? completeLayer->answer(touch) : quitLayer->answer(touch)) {
    // This comes before TapSound, because leaveAfter stops all effects and would cut the tap off.
    leaveAfter(kButtonSeconds);
    TapSound();
    if (!boardIsUp) Touch_Disable();  // the floor switches it on again
  }
  // True even if no button was hit: while a pop-up is up, the game beneath gets no new touch.
  return true;
}

bool MiniGame::tapBackButton(const Touch& touch) {
  if (!isTouched(backButton, touch) || !claim(backButton, kButtonSeconds)) return false;
  TapSound();
  if (frame.back.pulses) backButton->run(pulse(0.2f, {frame.back.narrow ? BTN_ScaleX : 1, 1}));
  quitLayer->open();
  return true;
}

void MiniGame::showCompletionBoard() {
  completeLayer->run(sequence(delay(frame.boardDelay), call(quitLayer, &QuitPopup::putAway), scaleTo(0.2f, 1)));
}

void MiniGame::holdInputFor(float seconds) {
  Touch_Disable();
  scheduleOnce(&MiniGame::Touch_Enable, seconds);
}

void MiniGame::interruptWith(std::string_view line) {
  audio().stop(voiceId);
  say(line);
}

void MiniGame::EnabledKeyBack() {
  listeners().keyReleased = [this](int key) { onKeyReleased(key); };
}

void MiniGame::onKeyReleased(int key) {
  if (key == kBackKey) leaveAfter(0);
}

void MiniGame::leaveAfter(float seconds) {
  onLeaving();
  whichphase = kNoPhase;
  audio().stopAllEffects();
  unscheduleAll();
  // Set after unscheduleAll, which would drop it. A second call during the wait, as by the back
  // key, runs onLeaving again but replaces the pending return, so the scene pops once.
  scheduleOnce(&MiniGame::navigate_level, seconds);
}

void MiniGame::navigate_level() {
  // Actions have run on since the path out began, and may have started a loop.
  unscheduleAll();
  audio().stopAllEffects();
  // Counted before the pop, for a game that was quit as well as for one that was finished.
  ++cleaningDone;
  director().pop();
}
