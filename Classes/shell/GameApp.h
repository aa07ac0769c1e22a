// The application: what happens at the launch, and when the game is sent away and brought back.
#pragma once

#include <memory>
#include <span>
#include <string_view>

class GameApp {
 public:
  void applicationDidFinishLaunching();
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();
  // The id of the device's language; English if the game has no id for it.
  static int getCurrentLanguageID();
};

// The files that the game writes in its data folder, which a platform takes the folder with before it makes the
// Director; the Director takes the game's storedType (StoredKeys.h) too.
std::span<const std::string_view> ownFiles();
// A platform's first call into the game, once it has made the Director.
std::unique_ptr<GameApp> startGame();
