#include "Classes/shell/TransitionRoundFade.h"

namespace {

constexpr float kOpenScale = 17;
constexpr int kIrisTag = static_cast<int>(0xFADEFADE);

}  // namespace

std::unique_ptr<Scene> TransitionRoundFade::create(float seconds, std::unique_ptr<Scene> incoming) {
  return std::make_unique<TransitionRoundFade>(seconds, std::move(incoming));
}

TransitionRoundFade::TransitionRoundFade(float seconds, std::unique_ptr<Scene> incoming)
    : Transition("TransitionRoundFade", std::move(incoming)) {
  Picture* iris = createSprite(this, "KxTransitionRoundFade.png", kWindowCentre, 2);
  iris->setScale(kOpenScale);
  iris->setTag(kIrisTag);
  iris->run(sequence(scaleTo(seconds / 2, 1), call([this] { swap(); }), scaleTo(seconds / 2, kOpenScale),
                     call([this] { finish(); })));
}
