/*
 * Runs small scale and jump actions on the node it is given. The button effects share one pulse
 * and one tag; the hop has a tag of its own, so that it can be finished alone.
 */
#include "Classes/toolkit/Effects.h"

#include "Classes/toolkit/Chance.h"
#include "Classes/toolkit/Globals.h"
#include "engine/Log.h"

namespace {

constexpr Point kButtonScale{BTN_ScaleX, 1};

constexpr int kHopTag = 5557;

}  // namespace

Action pulse(float step, Point rest) {
  return sequence(scaleTo(step, rest.x * 1.1f, rest.y * 1.1f), scaleTo(step, rest.x, rest.y));
}

void ScaleInOutEffect(Node* node) { node->run(forever(pulse(0.5f, kButtonScale)), kPulseTag); }

void ScaleInOutEffectOnce(Node* node) { node->run(pulse(0.2f, kButtonScale), kPulseTag); }

// The pause is drawn once, when the action is built, so a node repeats the same 2 to 4 s pause in
// each round.
void MainscreenScaleInOutEffect(Node* node) {
  node->run(forever(sequence(delay(randomReal(2, 4)), pulse(0.5f, kButtonScale))), kPulseTag);
}

void levelTapEffect(Node* node) {
  // Finishing a hop that is still in the air makes the position read below the resting place, not
  // a point in mid-flight.
  node->finishAction(kHopTag);
  const float seconds = randomReal(0.3f, 0.35f);
  node->run(jumpTo(seconds, node->position(), randomInt(15, 25), 1), kHopTag);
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
