/*
 * Simulates and draws a particle effect set up from a dictionary asset. configure() reads the
 * settings, tick() ages particles, emits new ones and drops the expired, and paint() works out
 * place, size and angle from a particle's age. Nothing is summed up frame by frame but the age, so
 * the path does not depend on the frame rate.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <charconv>

#include "engine/Director.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kFadingShare = 1.0f / 3;

Colour colourOf(std::string_view text) {
  std::uint32_t rgb = 0xffffff;
  // Text without '#' or without hex digits after it leaves white. "#ff8000" gives 255, 128, 0.
  if (text.starts_with('#')) std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

}  // namespace

Particles::Particles(std::string_view file) : file_(file), random_(director().platform.seed) {
  const Property& plist = assets().dictionary(file);
  if (plist["texture"].text.empty()) {
    assets().reportMissing(file, "names no texture");
    return;
  }
  configure(plist);
}

void Particles::configure(const Property& plist) {
  const auto range = [&](const char* middle, const char* variance) {
    return Range{plist[middle].number(), plist[variance].number()};
  };
  const auto point = [&](const char* x, const char* y) { return Point{plist[x].number(), plist[y].number()}; };
  texture_ = assets().picture(plist["texture"].text);
  for (const Property& colour : plist["colours"].items) colours_.push_back(colourOf(colour.text));
  life_ = range("life", "lifeVariance");
  angle_ = range("angle", "angleVariance");
  speed_ = range("speed", "speedVariance");
  startSize_ = range("startSize", "sizeVariance");
  spin_ = range("spin", "spinVariance");
  spread_ = point("spreadX", "spreadY");
  gravity_ = point("gravityX", "gravityY");
  // The end size is kept as a ratio, so that it scales with each particle's own start size: 20 to
  // 50 is 2.5. The test avoids a division by zero.
  if (startSize_.middle > 0) growth_ = plist["endSize"].number(startSize_.middle) / startSize_.middle;
  const float most = std::clamp(plist["maxParticles"].number(), 0.0f, kMostParticles);
  most_ = static_cast<std::size_t>(most);
  // By default the rate just sustains the maximum: 100 particles that live 2 seconds need 50 a
  // second.
  rate_ = plist["rate"].number(life_.middle > 0 ? most / life_.middle : 0);
  duration_ = plist["duration"].number();
  trails_ = plist["trails"].text == "true";
  setPosition(point("x", "y"));
}

void Particles::restart() {
  particles_.clear();
  elapsed_ = owed_ = 0;
  emitting_ = true;
}

float Particles::pick(Range range) {
  return range.middle + range.variance * std::uniform_real_distribution(-1.0f, 1.0f)(random_);
}

void Particles::emit() {
  const float heading = radians(pick(angle_));
  const bool spins = spin_.middle != 0 || spin_.variance != 0;
  particles_.push_back({
      .start = {pick({0, spread_.x}), pick({0, spread_.y})},
      .velocity = Point{std::cos(heading), std::sin(heading)} * pick(speed_),
      .emitter = trails_ ? toScreen().shift : Point{},
      .age = 0,
      .life = pick(life_),
      .size = pick(startSize_),
      .angle = spins ? pick({0, 180}) : 0,
      .spin = pick(spin_),
      .colour = colours_.empty() ? Colour{} : colours_[random_() % colours_.size()],
  });
}

void Particles::tick(float seconds) {
  for (Particle& particle : particles_) particle.age += seconds;
  if (emitting_) {
    // owed_ carries fractions over: at 50 a second and 60 frames a second, the first frame owes
    // 0.83 and emits none, the second owes 1.67, emits one and keeps 0.67.
    for (owed_ += rate_ * seconds; owed_ >= 1 && particles_.size() < most_; --owed_) emit();
    // While the effect is full the debt would grow; the cap prevents a burst once there is room.
    owed_ = std::min(owed_, 1.0f);
    elapsed_ += seconds;
    // A negative duration emits without end; 0 emits for a single tick.
    emitting_ = duration_ < 0 || elapsed_ < duration_;
  }
  // Runs after emission, so a particle born with a life of 0 or less goes before paint() would
  // divide by it.
  std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });
}

void Particles::paint(DrawList& list, const Transform& transform) {
  if (!texture_) return;
  const float aspect = texture_->size.width / texture_->size.height;
  for (const Particle& particle : particles_) {
    const float age = particle.age;
    const float spent = age / particle.life;
    const float size = particle.size * std::lerp(1.0f, growth_, spent);
    const Point place = particle.start + particle.velocity * age + gravity_ * (age * age / 2);
    Transform frame = transform;
    // Only the shift is replaced: particles stay behind when the emitter moves, but still follow
    // its present turn and scale.
    if (trails_) frame.shift = particle.emitter;
    Quad shown = quad(texture_, frame * Transform::of(place, particle.angle + particle.spin * age, {size, size}),
                      {-aspect / 2, -0.5f, aspect, 1});
    shown.colour = particle.colour;
    // Full until the last third of life, then fading evenly: at 5/6 of it, (1/6) / (1/3) leaves
    // half the node's opacity.
    shown.opacity = static_cast<std::uint8_t>(opacity() * std::min(1.0f, (1 - spent) / kFadingShare));
    list.push_back(std::move(shown));
  }
}

}  // namespace engine
