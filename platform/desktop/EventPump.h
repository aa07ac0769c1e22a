// Turns SDL's events into the engine's touches and keys, and into the game's lifecycle callbacks.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/Geometry.h"

class GameApp;

namespace desktop {

class EventPump {
 public:
  EventPump(SDL_Window* window, GameApp& app) : window_(window), app_(app) {}
  // Handles all that is waiting. False once the user has closed the window.
  bool pump();
  bool isMinimised() const { return minimised_; }

 private:
  void handle(const SDL_Event& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void handleWindow(const SDL_WindowEvent& event);
  engine::Point fromPixels(int x, int y) const;
  void releaseAll();

  SDL_Window* window_;
  GameApp& app_;
  std::vector<SDL_FingerID> fingers_;  // a finger's place here is its number in the engine
  bool minimised_ = false;
};

}  // namespace desktop
