// The application: what happens at the launch, and when the game is sent away and brought back.
#pragma once

#include <memory>

#include "engine/Files.h"

class GameApp {
 public:
  void applicationDidFinishLaunching();
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();
  // The id of the device's language; English if the game has no id for it.
  static int getCurrentLanguageID();
};

// What a platform takes the data folder with, before it makes the Director.
engine::GameData gameData();
// A platform's first call into the game, once it has made the Director.
std::unique_ptr<GameApp> startGame();
