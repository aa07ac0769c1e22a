// The burst layer: after a delay, a small burst at a point for a step that is done, or a shower for the whole task.
#pragma once

#include "Classes/toolkit/Conventions.h"

enum class Burst { ToolComplete, PhaseComplete };

class ParticleSetup : public Layer {
 public:
  // One burst is pending at most: a second request changes what it is, but not when it comes.
  // A phase-complete burst always falls from the top centre, and always with its sound.
  void ResetParticle(Burst kind, Point point, float wait, bool withSound);

 private:
  void ResetTimer();

  Burst burstKind = Burst::ToolComplete;
  Point burstPoint;
  bool soundFlag = false;
};
