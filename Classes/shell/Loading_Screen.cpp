/*
 * Builds a loading picture and runs a timed show on it. Loading_Screen keeps its LoadingArt at
 * scale 0; Show_LoadingScreen brings it to 1, starts the fill and schedules the hiding for the
 * moment the fill ends.
 */
#include "Classes/shell/Loading_Screen.h"

#include "Classes/shell/HostBridge.h"

namespace {

constexpr Point kBarPlace{494, 272};
constexpr Point kRunnerStart{362, 269};
constexpr Point kRunnerEnd{627, 273};

}  // namespace

LoadingArt::LoadingArt() {
  createSprite(this, "Loading_Bkg.png", kWindowCentre);
  createNarrowSprite(this, "LoadingTrolley.png", {491, 438});
  createNarrowSprite(this, "LoadingProgress_1.png", kBarPlace);
  bar = add<ProgressBar>("LoadingProgress_2.png");
  bar->setPosition(kBarPlace);
  bar->setScaleX(BTN_ScaleX);
  runner = createNarrowSprite(this, "LoadingProgress_Run.png", kRunnerStart);
}

// Bar and runner share one duration to stay together: after 1 second the bar is at 50 percent and
// the runner at x 494.5, the bar's middle.
void LoadingArt::fill() {
  bar->setPercent(0);
  bar->run(progressTo(kFillSeconds, 100));
  runner->setPosition(kRunnerStart);
  runner->run(moveTo(kFillSeconds, kRunnerEnd));
}

Loading_Screen::Loading_Screen() : innerLayer(add<LoadingArt>()) {
  GoogleAnalytics::sendScreen("Pelmora : LoadingScreen");
  innerLayer->setScale(0);
}

void Loading_Screen::Show_LoadingScreen() {
  innerLayer->run(scaleTo(0, 1));
  innerLayer->fill();
  scheduleOnce(&Loading_Screen::Hide_LoadingScreen, LoadingArt::kFillSeconds);
}
