// The game's own steps for action sequences.
#pragma once

#include "Classes/toolkit/Conventions.h"

// Loops an effect for exactly as long as the action lasts, counted in the effect's samples too, so that no pass of it
// starts that the action's end then cuts. One that is stopped or discarded stops its effect too.
class KxSoundAction : public TimedStep {
 public:
  static Action create(std::string_view file, float seconds) { return std::make_unique<KxSoundAction>(file, seconds); }
  KxSoundAction(std::string_view file, float seconds) : TimedStep(seconds), fileName(file), seconds(seconds) {}
  ~KxSoundAction() override { audio().stop(soundId); }

 private:
  void begin(Node&) override { soundId = audio().loopFor(fileName, seconds); }
  void end(Node&) override { audio().stop(soundId); }

  std::string fileName;
  float seconds;
  SoundId soundId = 0;
};

// Changes the node's z as soon as it starts.
class KxZorderLocal : public TimedStep {
 public:
  static Action create(int z) { return std::make_unique<KxZorderLocal>(z); }
  explicit KxZorderLocal(int z) : TimedStep(0), value(z) {}

 private:
  void begin(Node& node) override { node.setZ(value); }

  int value;
};

// Fades one slot of a skeleton in. Any other node is left alone.
class KxFadeInSlot : public TimedStep {
 public:
  static Action create(float seconds, std::string_view slot) { return std::make_unique<KxFadeInSlot>(seconds, slot); }
  KxFadeInSlot(float seconds, std::string_view slot) : TimedStep(seconds), slotName(slot) {}

 private:
  void apply(Node& node, float t) override {
    if (auto* skeleton = dynamic_cast<Skeleton*>(&node)) skeleton->setSlotAlpha(slotName, t);
  }

  std::string slotName;
};
