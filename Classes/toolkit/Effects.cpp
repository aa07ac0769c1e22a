#include "Classes/toolkit/Effects.h"

#include "Classes/toolkit/Chance.h"
#include "Classes/toolkit/Globals.h"
#include "engine/Log.h"

namespace {

constexpr Point kButtonScale{BTN_ScaleX, 1};

// Adds its height to wherever the node is, and takes exactly that away again, so overlapping hops leave no drift.
class Hop : public TimedStep {
 public:
  Hop(float seconds, float height) : TimedStep(seconds), height_(height) {}

 private:
  void begin(Node&) override { lift_ = 0; }
  void apply(Node& node, float t) override {
    constexpr float kGrain = 64;  // heights in whole 64ths add and subtract without rounding
    const float lift = std::round(4 * height_ * t * (1 - t) * kGrain) / kGrain;
    node.setPosition(node.position() + Point{0, lift - lift_});
    lift_ = lift;
  }

  float height_;
  float lift_ = 0;
};

}  // namespace

Action pulse(float step, Point rest) {
  return sequence(scaleTo(step, rest.x * 1.1f, rest.y * 1.1f), scaleTo(step, rest.x, rest.y));
}

void ScaleInOutEffect(Node* node) { node->run(forever(pulse(0.5f, kButtonScale)), kPulseTag); }

void ScaleInOutEffectOnce(Node* node) { node->run(pulse(0.2f, kButtonScale), kPulseTag); }

void MainscreenScaleInOutEffect(Node* node) {
  node->run(forever(sequence(delay(randomReal(2, 4)), pulse(0.5f, kButtonScale))), kPulseTag);
}

void levelTapEffect(Node* node) {
  const float seconds = randomReal(0.3f, 0.35f);
  node->run(std::make_unique<Hop>(seconds, randomInt(15, 25)));
}

void TapSound() { audio().play("Tap Button.mp3"); }

void logTouch(Point point) {
  engine::log("game", "Vec2(POSX*" + std::to_string(std::lround(point.x)) + ",POSY*" +
                          std::to_string(std::lround(point.y)) + ")");
}

void MyEffect::ShakingJelly(Node* picture, float step, float wait) {
  constexpr float kSwell = 1.2f;
  picture->run(sequence(delay(wait), scaleTo(step, kSwell), scaleTo(step, 1, kSwell), scaleTo(step, kSwell, 1),
                        scaleTo(step, 1, kSwell), scaleTo(step, 1)));
}
