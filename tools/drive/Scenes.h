// The scenes that the driver can open, by class name.
#pragma once

#include "engine/Scene.h"

namespace drive {

struct SceneClass {
  std::string_view name;
  std::unique_ptr<engine::Scene> (*create)();
  bool isMiniGame = false;
};

const std::vector<SceneClass>& sceneClasses();
// Throws std::runtime_error if there is none.
const SceneClass& findSceneClass(std::string_view name);

}  // namespace drive
