// A particle system from a ".plist" file (see docs/assets.md). It emits from the moment it is made.
#pragma once

#include <random>

#include "engine/Node.h"
#include "engine/Plist.h"

namespace engine {

class Particles : public Node {
 public:
  explicit Particles(std::string_view file);
  std::string_view kind() const override { return "particles"; }
  std::string_view file() const override { return file_; }

  // Emits no more; the particles in the air live out their time.
  void stop() { emitting_ = false; }
  // Clears the air and emits from the beginning.
  void restart();
  void setLifeVariance(float seconds) { life_.variance = seconds; }

 private:
  struct Range {
    float middle = 0;
    float variance = 0;
  };
  struct Particle {
    Point start, velocity;
    Point emitter;  // on the screen, at birth
    float age, life, size, angle, spin;
    Colour colour;
  };

  void configure(const Property& plist);
  float pick(Range range);
  void emit();
  void tick(float seconds) override;
  void paint(DrawList& list, const Transform& transform) override;

  std::string file_;
  std::shared_ptr<Texture> texture_;
  std::vector<Colour> colours_;
  std::size_t most_ = 0;
  float rate_ = 0, duration_ = 0;
  Range life_, angle_, speed_, startSize_, spin_;
  float growth_ = 1;
  Point spread_, gravity_;
  bool trails_ = false;

  std::vector<Particle> particles_;
  std::minstd_rand random_;  // its own, so that looks never change the game's draws
  float elapsed_ = 0, owed_ = 0;
  bool emitting_ = true;
};

}  // namespace engine
