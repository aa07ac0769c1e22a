#include "Classes/shell/GameApp.h"

#include "Classes/floor/LevelScreen.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/shell/TextTable.h"
#include "Classes/toolkit/SkeletonCache.h"
#include "engine/Log.h"

namespace {

constexpr std::array<Size, 4> kPhoneScreens{{{568, 320}, {1136, 640}, {1334, 750}, {2208, 1242}}};

void storeLaunchValues() {
  if (!settings().getBool("First_Install")) {
    // The flag comes last: a launch that is cut short between the two must not leave the game on day 0.
    settings().store("Day_Count", 1);
    settings().store("First_Install", true);
  }
  settings().store("AdScaleRatio", 1.0f);
  settings().store("Scale_Ratio", 1.0f);
  settings().store("Ad_Gravity_Bottom", true);
}

void setPaused(bool paused) {
  director().setPaused(paused);
  audio().setEffectsPaused(paused);
  audio().setMusicPaused(paused);
}

}  // namespace

std::unique_ptr<GameApp> startGame() {
  engine::log("main", "starting");
  whichphase = kNoPhase;
  cleaningDone = 0;
  return std::make_unique<GameApp>();
}

void GameApp::applicationDidFinishLaunching() {
  settleLanguage();
  demoClass::My_LanguageCodeIs(kEnglish);
  resetSkeletonCache();
  loadTextTable();
  isIphone5 = std::ranges::find(kPhoneScreens, director().platform.screenPixels) != kPhoneScreens.end();
  storeLaunchValues();
  director().replace(createScene<LevelScreen>());
}

void GameApp::applicationDidEnterBackground() { setPaused(true); }

void GameApp::applicationWillEnterForeground() { setPaused(false); }
