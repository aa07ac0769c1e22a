#include <sys/resource.h>

#include <csignal>

#include "Classes/shell/HostCallbacks.h"
#include "Classes/shell/Loading_Screen.h"
#include "Classes/shell/Mainscreen.h"
#include "Classes/shell/TransitionRoundFade.h"
#include "tests/support/Game.h"
#include "tests/support/Ink.h"
#include "tests/support/Pixels.h"
#include "tests/support/Sandbox.h"
#include "tools/drive/Scenes.h"

namespace {

constexpr Point kPlay{651, 144};
constexpr Point kCamera{52, 616};
constexpr Point kLanguageButton{155, 714};

TEST(Shell, LaunchesThroughTheSplashAndPlayWipesToTheFloor) {
  Game game;
  game.wait(0.18);
  EXPECT_EQ(game.sceneName(), "SplashActivity");
  game.wait(0.02);
  EXPECT_EQ(game.sceneName(), "Mainscreen");
  EXPECT_FALSE(input().isEnabled());
  game.wait(3.3);
  EXPECT_THAT(game.sounds, ElementsAre("main screen.mp3", "pelmora.mp3", "girl_tap.mp3", "boy_tap.mp3"));
  EXPECT_THAT(game.hostMethods(),
              ElementsAre("call_multilang", "hideMore", "sendScreen", "sendScreen", "showMore", "mainScreenTrue"));
  EXPECT_TRUE(seenNode("MainScreenHouse2.png"));
  game.tap(kPlay);
  game.wait(2.6);
  EXPECT_EQ(game.sceneName(), "TransitionRoundFade");
  game.wait(1);
  EXPECT_EQ(game.sceneName(), "LevelScreen");
}

// The home screen as a child meets it: deaf through its opening, and again for a while after the camera's picture.
TEST(Shell, TheHomeScreenListensFromTheEndOfItsOpeningAndAgainSomeTimeAfterThePicture) {
  Game game;
  ASSERT_TRUE(game.waitUntil([&] { return game.sceneName() == "Mainscreen"; }, 1));
  const double shown = game.now();
  struct Moment {
    double at;  // seconds after the home screen shows
    std::string_view tapped;
    std::string_view answer;
    bool isHeard;
  };
  const std::array moments{
      Moment{1.95, "boy.json", "boy_tap.mp3", false}, Moment{2.05, "boy.json", "boy_tap.mp3", true},
      Moment{4, "Setting2.png", "Tap Button.mp3", true}, Moment{6.9, "Setting4.png", "Tap Button.mp3", false},
      Moment{7.05, "Setting4.png", "Tap Button.mp3", true}};
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.at);
    game.wait(shown + moment.at - game.now());
    game.sounds.clear();
    game.tap(centreOf(seenNode(moment.tapped)));
    EXPECT_EQ(game.timesPlayed(moment.answer) > 0, moment.isHeard) << moment.tapped;
  }
}

TEST(Shell, TheSwitchesRestBetweenTapsAndOutlastTheHomeScreen) {
  Game game("Mainscreen");
  game.wait(3.5);
  for (int tap = 0; tap < 2; ++tap) game.tap({866, 716});
  game.open("Mainscreen");
  game.wait(3.5);
  EXPECT_TRUE(seenNode("Setting44.png") && seenNode("Setting3.png"));
  game.tap({52, 716});
  game.tap({866, 716});
  EXPECT_TRUE(seenNode("Setting4.png") && seenNode("Setting33.png"));
}

TEST(Shell, TheTitleSpeaksAgainOnlyOnceItIsFree) {
  Game game("Mainscreen");
  for (const auto& [wait, spoken] : {std::pair{5.5, 1}, {0.6, 2}, {2.5, 2}}) {
    game.wait(wait);
    game.tap({513, 661});
    EXPECT_EQ(game.timesPlayed("pelmora.mp3"), spoken);
  }
}

// A moment of the iris wipe: the first frame on which the iris has shrunk to the scale, or grown back to it.
struct WipeMoment {
  float scale;
  bool closing;
  // Hole: the rings cover some of the window, and the scene shows through the hole as it is without the wipe. All: the
  // whole window shows it so.
  enum Beneath { Nothing, Some, Hole, All } shows;
};

// A wipe between two scenes that are all one colour, shot at each moment, and the scene as it is before the wipe.
struct WipeShots {
  Pixels before;
  std::vector<Pixels> moments;
};

WipeShots shotsOfAWipe(const TemporaryFolder& folder, Colour scenes, std::span<const WipeMoment> moments) {
  Game game;
  const auto fill = [&](Node& scene) { createSprite(&scene, "Loading_Bkg.png", kWindowCentre)->setColour(scenes); };
  fill(game.emptyScene());
  const auto file = [&](std::string_view name) {
    return folder.path / (std::to_string(scenes.red) + "-" + std::string(name) + ".png");
  };
  game.shot(file("before"));
  WipeShots shots{Pixels(file("before")), {}};
  auto incoming = std::make_unique<Scene>("Next");
  fill(*incoming);
  director().replace(TransitionRoundFade::create(1, std::move(incoming)));
  game.wait(kFrameSeconds);
  const Node* iris = anyNode("KxTransitionRoundFade.png");
  for (const WipeMoment& moment : moments) {
    const auto reached = [&] {
      return moment.closing ? iris->scaleX() <= moment.scale : iris->scaleX() >= moment.scale;
    };
    EXPECT_TRUE(game.waitUntil(reached, 1)) << moment.scale;
    const auto shot = file(std::to_string(shots.moments.size()));
    game.shot(shot);
    shots.moments.emplace_back(shot);
  }
  return shots;
}

// How many pixels differ between the two shots, of how many.
std::pair<int, int> differing(const Pixels& one, const Pixels& other) {
  const desktop::Bitmap &a = one.bitmap, &b = other.bitmap;
  EXPECT_EQ((std::pair{a.width, a.height}), (std::pair{b.width, b.height}));
  int differ = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) differ += a.row(y)[x] != b.row(y)[x];
  return {differ, a.width * a.height};
}

// A pixel that differs between the wipes over black and white shows the scenes beneath; one that is as before the wipe
// in both shows them untouched.
TEST(Shell, TheIrisWipeCoversTheWholeWindowAtTheSwapAndClearsItAtEitherEnd) {
  using enum WipeMoment::Beneath;
  constexpr std::array kMoments{WipeMoment{16.5f, true, All}, WipeMoment{8, true, Hole},
                                WipeMoment{4, true, Some},    WipeMoment{1, true, Nothing},
                                WipeMoment{4, false, Some},   WipeMoment{16.5f, false, All}};
  const TemporaryFolder folder;
  const WipeShots overBlack = shotsOfAWipe(folder, kBlack, kMoments);
  const WipeShots overWhite = shotsOfAWipe(folder, {}, kMoments);
  for (std::size_t at = 0; at < kMoments.size(); ++at) {
    SCOPED_TRACE(at);
    const auto [showing, all] = differing(overBlack.moments[at], overWhite.moments[at]);
    const auto touched = [&](const WipeShots& shots) { return differing(shots.moments[at], shots.before).first; };
    switch (kMoments[at].shows) {
      case Nothing:
        EXPECT_EQ(showing, 0);
        break;
      case Some:
        EXPECT_TRUE(showing > 0 && showing < all);
        break;
      case Hole:
        for (const WipeShots* shots : {&overBlack, &overWhite})
          EXPECT_TRUE(touched(*shots) > 0 && touched(*shots) < all);
        break;
      case All:
        EXPECT_EQ(showing, all);
        for (const WipeShots* shots : {&overBlack, &overWhite}) EXPECT_EQ(touched(*shots), 0);
        break;
    }
  }
}

TEST(Shell, ATapAsTheWipeHomeEndsFindsNoChildrenYet) {
  Game game;
  director().replace(TransitionRoundFade::create(1, createScene<Mainscreen>()));
  game.wait(1.1);
  ASSERT_TRUE(input().isEnabled() && !anyNode("boy.json"));
  game.tap({209, 200});
  game.wait(0.8);
  EXPECT_EQ(game.timesPlayed("boy_tap.mp3"), 0);
  game.tap({209, 200});
  EXPECT_EQ(game.timesPlayed("boy_tap.mp3"), 1);
}

TEST(Shell, TheCameraTurnsAndSavesTheUprightUnsqueezedScreenWithoutItsButtons) {
  const TemporaryFolder data;
  Game game({.data = data.path});
  game.wait(4);
  hostCallbacks::ScaleMyView("79");
  game.wait(1);
  const Node* camera = seenNode("Setting2.png");
  game.tap(centreOf(camera));
  game.wait(0.22);
  EXPECT_NEAR(camera->rotation(), 180, 10);
  EXPECT_TRUE(isSeen(camera));
  EXPECT_EQ(game.host.calls.back().argument, "Image_Save.png");

  const Pixels saved(data.path / "Image_Save.png");
  EXPECT_EQ((std::pair{saved.bitmap.width, saved.bitmap.height}), (std::pair{1024, 768}));
  EXPECT_GT(saved.at(kCamera - Point{0, 32}) & 0xff, 0xf0) << "sky";
  for (const Point paving : {kPlay - Point{0, 60}, Point{512, 4}})
    EXPECT_THAT(saved.at(paving), testing::AnyOf(0xffeccb, 0xfbdfb2));
}

// Drawing whose pictures cannot be read back, as when there is no memory for one.
struct NoReadBack : desktop::SdlGraphics {
  using SdlGraphics::SdlGraphics;
  std::string png(engine::Texture&) override { return ""; }
};

// No picture can be saved whole: where the screen cannot be read back as one, or on a full disk, as far as this process
// can tell (no file of it may grow beyond a size that the picture needs).
TEST(Shell, TheCameraThatCannotSaveItsPictureLeavesTheFolderAsItWasTellsTheHostNothingAndTheDayIsStillKept) {
  for (const bool isDiskFull : {false, true}) {
    SCOPED_TRACE(isDiskFull ? "a full disk" : "no picture read back");
    const TemporaryFolder data;
    writeFile(data.path / "Image_Save.png", "an earlier picture");
    enum Fault { kNotTapped = 1, kFolderChanged = 2, kHostTold = 4, kDayLost = 8 };
    const int faults = inAChildProcess([&] {
      constexpr rlim_t kLargestFile = 64 << 10;  // the settings fit, the picture does not
      const rlimit limit{kLargestFile, kLargestFile};
      if (isDiskFull && (signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0)) return kNoAnswer;
      std::optional<NoReadBack> graphics;
      if (!isDiskFull) graphics.emplace(Launch{}.window, desktop::WindowMode::Offscreen);
      Game game({.data = data.path, .graphics = graphics ? &*graphics : nullptr});
      game.wait(4);
      const auto before = contentsOf(data.path);
      game.tap(kCamera);
      int found = game.timesPlayed("Tap Button.mp3") == 1 ? 0 : kNotTapped;
      if (contentsOf(data.path) != before) found |= kFolderChanged;
      if (std::ranges::count(game.hostMethods(), "SaveImageAndroidJNI") > 0) found |= kHostTold;
      settings().store("Day_Count", 2);
      if (Settings(director().platform.dataFolder).getInt("Day_Count") != 2) found |= kDayLost;
      return found;
    });
    EXPECT_EQ(faults, 0);
  }
}

// A child that throws ends there, rather than running the rest of the tests a second time.
TEST(Shell, AChildProcessGivesWhatItsPlayReturnsOrThatItHasNoAnswer) {
  EXPECT_EQ(inAChildProcess([] { return 127; }), 127);
  EXPECT_EQ(inAChildProcess([] { return -1; }), kNoAnswer);
  EXPECT_EQ(inAChildProcess([]() -> int { throw std::runtime_error("no room"); }), kNoAnswer);
  EXPECT_EQ(inAChildProcess([] { return raise(SIGKILL); }), kNoAnswer);
  // An ordinary user allowed no more processes, for whom a fork fails: that must fail the test, not pass it.
  EXPECT_EQ(inAnOrdinaryProcess([] {
              const rlimit none{0, 0};
              if (setrlimit(RLIMIT_NPROC, &none) != 0) return kNoAnswer;
              try {
                inAChildProcess([] { return 0; });
                return 1;
              } catch (const std::system_error&) {
                return 0;
              }
            }),
            0);
}

// A kill in the midst of the camera's save leaves a draft, which the next launch removes; another copy's is kept.
TEST(Shell, ALaunchRemovesThePictureDraftsThatKilledRunsLeft) {
  const TemporaryFolder data;
  const pid_t ended = anEndedProcess();
  const std::string draft = std::string(Mainscreen::kSavedPicture) + ".new";
  const std::array<std::pair<std::string, bool>, 3> besides{{
      {draft + std::to_string(ended), false},
      {draft + std::to_string(getppid()), true},
      {draft + std::to_string(ended) + ".bak", true},
  }};
  for (const auto& [name, kept] : besides) writeFile(data.path / name, "half a picture");
  Game game({.data = data.path});
  for (const auto& [name, kept] : besides) EXPECT_EQ(std::filesystem::exists(data.path / name), kept) << name;
}

TEST(Shell, TheLanguagePopupKeepsItsTouchesAndClosesOrChoosesEnglish) {
  Game game("Mainscreen");
  game.wait(4);
  game.tap(kLanguageButton);
  game.tap(kPlay);
  EXPECT_TRUE(input().isEnabled());
  game.back();
  EXPECT_FALSE(anyNode("PopUp_Box.png"));
  EXPECT_THAT(game.hostMethods(), Not(Contains("getInstance")));
  game.back();
  EXPECT_EQ(game.hostMethods().back(), "getInstance");
  game.tap(kLanguageButton);
  game.tap(centreOf(seenNode("PopUp_Close.png")));
  EXPECT_EQ(game.hostMethods().back(), "mainScreenTrue");
  game.tap(kLanguageButton);
  game.tap(centreOf(seenNode("Language_10.png")));
  game.wait(0.1);
  EXPECT_FALSE(anyNode("PopUp_Box.png") || anyNode("boy.json"));
  EXPECT_EQ(settings().getInt("MyMultiLanguageID"), 13);
}

// The desktop host closes the game on the call that the home screen's back key makes, so no other scene makes it.
TEST(Shell, OnlyTheHomeScreensBackKeyAsksTheHostToCloseTheGame) {
  for (const SceneClass& scene : sceneClasses()) {
    SCOPED_TRACE(scene.name);
    Game game(scene.name);
    game.wait(6);  // every scene hears the back key by then; the splash has made way for the home screen
    ASSERT_TRUE(game.waitUntil([] { return input().isEnabled(); }, 20)) << "a game's opening is over";
    const bool home = game.sceneName() == "Mainscreen";
    game.host.calls.clear();
    game.back();
    game.wait(1);
    EXPECT_EQ(std::ranges::count(game.hostMethods(), "getInstance"), home ? 1 : 0);
  }
}

TEST(Shell, TheLanguagePopupDimsEveryScreenWholeAndIsWiderOnlyOnPhoneShapedOnes) {
  const auto popupWidth = [](Size window) {
    Game game({.window = window});
    game.wait(3);
    game.tap(kLanguageButton);
    const Node* backdrop = seenNode("Complete_PopupBg.png");
    EXPECT_TRUE(Ink(*backdrop).coversEvenly({0, 0, kWindow.width, kWindow.height}));
    return backdrop->screenBox().width;
  };
  const float usual = popupWidth({1280, 768});
  const std::array<std::pair<Size, bool>, 7> screens{{{{568, 320}, true},
                                                      {{1136, 640}, true},
                                                      {{1334, 750}, true},
                                                      {{2208, 1242}, true},
                                                      {{320, 568}, false},
                                                      {{1024, 768}, false},
                                                      {{2048, 1536}, false}}};
  for (const auto& [window, isPhoneShaped] : screens) {
    EXPECT_EQ(popupWidth(window) > usual, isPhoneShaped) << window.width << " x " << window.height;
  }
}

// What the device is told.
struct PausableSound : desktop::Silence {
  void setEffectsPaused(bool paused) override { effectsPaused = paused; }
  void setMusicPaused(bool paused) override { musicPaused = paused; }
  bool effectsPaused = false;
  bool musicPaused = false;
};

TEST(Shell, TheBackgroundPausesTheMusicAndTheEffectsAndTheForegroundResumesThem) {
  PausableSound sound;
  Game game({.sound = &sound});
  game.wait(1.5);
  for (const bool isAway : {true, false}) {
    isAway ? game.app().applicationDidEnterBackground() : game.app().applicationWillEnterForeground();
    EXPECT_EQ((std::pair{sound.musicPaused, sound.effectsPaused}), (std::pair{isAway, isAway}));
  }
}

TEST(Shell, TheFirstRunsShufflesAreStoredOnceAndTheirFlagLast) {
  const TemporaryFolder data;
  std::vector<std::string> keys;
  for (const std::uint32_t seed : {1, 2}) {
    Game game({.seed = seed, .data = data.path});
    settings().onStored = [&](const std::string& key) { keys.push_back(key); };
    game.wait(0.5);
    std::set<int> wishes;
    for (int i = 0; i < 8; ++i) wishes.insert(settings().getInt(numbered("MainViewListNumber_", i, "")));
    EXPECT_THAT(wishes, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  }
  EXPECT_EQ(keys.size(), 36);
  EXPECT_EQ(keys.back(), "AppFirstTime");
}

TEST(Shell, TheBannerSqueezePassesToReplacingScenesAndToPushedOnesOnlyWithAnAdvert) {
  Game game("Mainscreen");
  hostCallbacks::ScaleMyView(" 89px");
  game.wait(0.5);
  EXPECT_NEAR(game.scene().screenBox().y, 76.8, 0.01);
  game.open("LevelScreen");
  const Scene& floor = game.scene();
  game.open("Reception_View");
  EXPECT_EQ((Point{floor.scaleY(), game.scene().scaleY()}), (Point{0.9f, 1}));
  for (const char* key : {"AdView", "isAdLoaded"}) settings().store(key, true);
  settings().store("AdScaleRatio", 0.8f);
  ASSERT_TRUE(leaveMiniGame(game));
  EXPECT_EQ(floor.scaleY(), 0.8f);
}

TEST(Shell, TheLoadingOverlayFillsItsBarInTwoSecondsAndHides) {
  Game game;
  auto* overlay = game.emptyScene().add<Loading_Screen>();
  EXPECT_THAT(seenNodes(""), IsEmpty());
  overlay->Show_LoadingScreen();
  game.wait(1);
  EXPECT_NEAR(dynamic_cast<const ProgressBar&>(*seenNode("LoadingProgress_2")).percent(), 50, 0.1);
  game.wait(1);
  EXPECT_THAT(seenNodes(""), IsEmpty());
}

}  // namespace
