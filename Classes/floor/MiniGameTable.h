// Which mini-game each of the floor's codes opens.
#pragma once

#include <span>

#include "engine/Scene.h"

struct MiniGameEntry {
  std::string_view name;
  std::unique_ptr<engine::Scene> (*createScene)();
  int taskCode;     // 0 if it is no preparation task
  int customerTag;  // 0 if it serves no customer
};

std::span<const MiniGameEntry> miniGames();
