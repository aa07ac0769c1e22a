/*
 * Keeps one table of the scenes that can be opened by name: four listed here, then the entries of
 * the mini-game table, marked as such so that Drive::open pushes them instead of replacing the
 * running scene.
 */
#include "tools/drive/Scenes.h"

#include "Classes/floor/LevelScreen.h"
#include "Classes/floor/MiniGameTable.h"
#include "Classes/floor/SunMoonView.h"
#include "Classes/shell/FirstRun.h"
#include "Classes/shell/Mainscreen.h"
#include "Classes/shell/SplashActivity.h"

namespace drive {
namespace {

template <class SceneLayer>
SceneClass screen() {
  // isMiniGame keeps its default, false.
  return {SceneLayer::kName, createScene<SceneLayer>};
}

// The floor reads what the home screen stores on the first run, and the driver may come to it without that screen.
template <class SceneLayer>
std::unique_ptr<Scene> createAfterFirstRun() {
  storeFirstRunShuffles();
  return createScene<SceneLayer>();
}

}  // namespace

const std::vector<SceneClass>& sceneClasses() {
  // Built on the first call and not changed afterwards, so references from findSceneClass stay
  // valid.
  static const std::vector<SceneClass> classes = [] {
    std::vector<SceneClass> all{
        screen<SplashActivity>(),
        screen<Mainscreen>(),
        {LevelScreen::kName, createAfterFirstRun<LevelScreen>},
        {SunMoonView::kName, createAfterFirstRun<SunMoonView>},
    };
    for (const MiniGameEntry& game : miniGames()) all.push_back({game.name, game.createScene, true});
    return all;
  }();
  return classes;
}

const SceneClass& findSceneClass(std::string_view name) {
  // The name must match exactly, case included.
  const auto found = std::ranges::find(sceneClasses(), name, &SceneClass::name);
  if (found == sceneClasses().end()) throw std::runtime_error("no scene class is named " + std::string(name));
  return *found;
}

}  // namespace drive
