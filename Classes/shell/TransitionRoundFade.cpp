#include "Classes/shell/TransitionRoundFade.h"

namespace {

constexpr float kOpenScale = 17;
constexpr int kIrisTag = static_cast<int>(0xFADEFADE);
// The opening clears the whole window at the widest, so scaling alone cannot close it: about the swap a plug in the
// field's colour fades in behind the rings and out again.
constexpr float kShutSeconds = 0.1f;

}  // namespace

std::unique_ptr<Scene> TransitionRoundFade::create(float seconds, std::unique_ptr<Scene> incoming) {
  return std::make_unique<TransitionRoundFade>(seconds, std::move(incoming));
}

TransitionRoundFade::TransitionRoundFade(float seconds, std::unique_ptr<Scene> incoming)
    : Transition("TransitionRoundFade", std::move(incoming)) {
  Picture* iris = createSprite(this, "KxTransitionRoundFade.png", kWindowCentre, 2);
  iris->setScale(kOpenScale);
  iris->setTag(kIrisTag);
  const float half = seconds / 2;
  iris->run(
      sequence(scaleTo(half, 1), call([this] { swap(); }), scaleTo(half, kOpenScale), call([this] { finish(); })));
  Picture* plug = createSprite(iris, "KxTransitionRoundFadeShut.png", iris->size().centre(), -1);
  plug->setOpacity(0);
  plug->run(sequence(delay(half - kShutSeconds), fadeIn(kShutSeconds), fadeOut(kShutSeconds)));
}
