// The iris wipe between the home screen and the floor: it closes over one scene and opens on the next.
#pragma once

#include "Classes/toolkit/Toolkit.h"

class TransitionRoundFade : public Transition {
 public:
  static std::unique_ptr<Scene> create(float seconds, std::unique_ptr<Scene> incoming);
  TransitionRoundFade(float seconds, std::unique_ptr<Scene> incoming);
};
