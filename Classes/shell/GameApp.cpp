/*
 * Prepares the state that the scenes share and then shows the first of them. startGame resets the
 * globals and makes the GameApp; applicationDidFinishLaunching settles language, skeleton cache,
 * text table and stored values before it creates SplashActivity, since later scenes read them.
 * Leaving and returning go through setPaused, which stops or resumes the director and both kinds
 * of sound together.
 */
#include "Classes/shell/GameApp.h"

#include "Classes/shell/Banner.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/shell/Mainscreen.h"
#include "Classes/shell/SplashActivity.h"
#include "Classes/shell/StoredKeys.h"
#include "Classes/shell/TextTable.h"
#include "Classes/toolkit/SkeletonCache.h"
#include "engine/Log.h"

namespace {

// The settings and the home screen camera's picture.
constexpr std::array kOwnFiles{engine::Settings::kFileName, Mainscreen::kSavedPicture};

constexpr std::array<Size, 4> kPhoneScreens{{{568, 320}, {1136, 640}, {1334, 750}, {2208, 1242}}};

// By language id.
constexpr std::array kLanguageCodes{"ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
                                    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
                                    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
                                    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

// Day_Count is set on the first launch only; the three values after the branch are put back to
// these at each launch.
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

std::span<const std::string_view> ownFiles() { return kOwnFiles; }

std::unique_ptr<GameApp> startGame() {
  engine::log("main", "starting");
  // Globals outlive a GameApp, so a second start in the same process would otherwise keep the last
  // run's values.
  whichphase = kNoPhase;
  cleaningDone = 0;
  music = effects = true;
  return std::make_unique<GameApp>();
}

void GameApp::applicationDidFinishLaunching() {
  settleLanguage();
  demoClass::My_LanguageCodeIs(kEnglish);
  resetSkeletonCache();
  loadTextTable();
  // Both sides have to match exactly: 1136 by 640 counts, 1136 by 639 does not.
  isIphone5 = std::ranges::find(kPhoneScreens, director().platform.screenPixels) != kPhoneScreens.end();
  storeLaunchValues();
  director().onSceneChange = carrySqueeze;
  director().replace(createScene<SplashActivity>());
}

// The id is the code's position in the table: "de" stands eleventh and gives 10. A code put in the
// middle would shift the ids after it.
int GameApp::getCurrentLanguageID() {
  const auto found = std::ranges::find(kLanguageCodes, host().language());
  return found == kLanguageCodes.end() ? kEnglish : static_cast<int>(found - kLanguageCodes.begin());
}

void GameApp::applicationDidEnterBackground() { setPaused(true); }

void GameApp::applicationWillEnterForeground() { setPaused(false); }
