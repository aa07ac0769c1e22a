/*
 * Keeps a request in three fields until the scheduled timer reads them, so what counts is their
 * value when it fires, not when it was set.
 */
#include "Classes/toolkit/ParticleSetup.h"

#include "engine/Particles.h"

void ParticleSetup::ResetParticle(Burst kind, Point point, float wait, bool withSound) {
  burstKind = kind;
  burstPoint = point;
  soundFlag = withSound;
  scheduleOnce(&ParticleSetup::ResetTimer, wait);
}

void ParticleSetup::ResetTimer() {
  if (burstKind == Burst::PhaseComplete) {
    audio().play("particle.mp3");
    addAt<Particles>(9990, "PhaseCompleteParticle.plist")->setPosition({kWindowCentre.x, kWindow.height});
  } else {
    if (soundFlag) audio().play("particle 1.mp3");
    addAt<Particles>(10000, "ToolCompleteParticle.plist")->setPosition(burstPoint);
  }
}
