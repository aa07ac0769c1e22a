/*
 * Builds the question whether to leave and the reward board, and turns touches on their buttons
 * into a yes or an OK. The constructors place everything once; open and putAway then work on the
 * scale alone. A caller passes its touches to answer and acts on a true result, since neither
 * answer takes its own pop-up down when it returns true. Presses count at full scale, so a pop-up
 * that is still growing ignores them.
 */
#include "Classes/minigame/Popups.h"

#include "Classes/shell/TextTable.h"

namespace {

constexpr Point kBannerPlace{512, 495};

struct Side {
  Point balloon, tree;
  float outwards;
};
// outwards is the sign given to the spread: a boardSpread of 50 moves the left balloon from x 46
// to -4 and the right one from 952 to 1002.
constexpr std::array kSides{Side{{46, 129}, {-6, -2}, -1}, Side{{952, 162}, {1024, -2}, 1}};

Action sway(float leastAngle, float mostAngle) {
  const float seconds = randomReal(1, 3);
  return rotateTo(seconds, randomReal(leastAngle, mostAngle));
}

}  // namespace

QuitPopup::QuitPopup(const PopupStyle& style) : buttonScale{style.narrowButtons ? BTN_ScaleX : 1, 1} {
  const float boardScale = style.narrowQuitBoard ? BTN_ScaleX : 1;
  createSprite(this, "Complete_PopupBg.png", kWindowCentre);
  createSprite(this, "Phase_quitBoard.png", kWindowCentre)->setScaleX(boardScale);
  quitYes = createSprite(this, "Phase_quitRight.png", {399, 268});
  quitClose = createSprite(this, "Phase_quitClose.png", {619, 268});
  for (Picture* button : {quitYes, quitClose}) button->setScaleX(buttonScale.x);

  auto* quitText =
      add<Label>(QivMultiLanguageString("Are you sure to start over? All changes will be lost."), "Arial", 30);
  quitText->setBox({400, 200});
  quitText->setPosition({512, 368});
  quitText->setScaleX(boardScale);
}

void QuitPopup::open() { run(sequence(delay(0.3f), scaleTo(0.2f, 1))); }

void QuitPopup::putAway() {
  // A growth that open has started or delayed would otherwise bring the pop-up back after the
  // scale is set to 0.
  stopActions();
  setScale(0);
}

bool QuitPopup::answer(const Touch& touch) {
  if (isPressed(quitYes, touch)) {
    // The pulse comes to rest at buttonScale; resting at 1 would leave narrowed buttons wide.
    quitYes->run(pulse(0.1f, buttonScale));
    return true;
  }
  if (isPressed(quitClose, touch)) {
    run(scaleTo(0.2f, 0));
    // Comes before TapSound, so that the tap is not among the effects that are stopped.
    audio().stopAllEffects();
    quitClose->run(pulse(0.1f, buttonScale));
    TapSound();
  }
  return false;
}

CompletionBoard::CompletionBoard(const PopupStyle& style) {
  createSprite(this, "CompleteLevelBg.png", kWindowCentre)->setScaleX(1.3f);
  addAt<Particles>(100, "effect_sahua.plist")->setPosition({kWindowCentre.x, kWindow.height});
  createSprite(this, "level_openClose_glow.png", kBannerPlace)->run(forever(rotateBy(5, 360)));
  createOk();
  createSkeleton(this, "Girl_2", {512, 511}, {0.3f, 0.3f});
  createSprite(this, numbered("Languague", LanguageID), kBannerPlace, 11)->setScale(0.8f * BTN_ScaleX, 0.8f);
  createScenery(style.boardSpread);
}

void CompletionBoard::createOk() {
  completeOk = createSprite(this, "level_openClose_Ok.png", {512, 280});
  auto* completeOkText = completeOk->addAt<Label>(6, QivMultiLanguageString("Ok"), "Luckiest Guy", 50);
  completeOkText->setPosition(completeOk->size().centre() - Point{0, 5});
  completeOkText->setColour({242, 162, 0});
  completeOkText->wrapText({70, 70});
}

void CompletionBoard::createScenery(float spread) {
  for (const Side& side : kSides) {
    const Point shift{side.outwards * spread, 0};
    const bool onTheRight = side.outwards > 0;
    Picture* balloon = createSprite(this, "CompleteBalloon1.png", side.balloon + shift);
    Picture* tree = createSprite(this, "CompleteTree.png", side.tree + shift);
    for (Picture* picture : {balloon, tree}) {
      picture->setAnchor({onTheRight ? 1.0f : 0.0f, 0});
      picture->setMirrored(onTheRight);
    }
    // Has a statement of its own because C++ leaves the order of evaluating two arguments open,
    // and both calls draw random numbers. They draw once, so the balloon repeats the same swing.
    Action clockwise = sway(5, 10);
    balloon->run(forever(sequence(std::move(clockwise), sway(-5, -10))));
  }
}

bool CompletionBoard::answer(const Touch& touch) {
  // claim is asked after the press is found, so a touch beside the button does not use it up.
  if (!isPressed(completeOk, touch) || !claim(completeOk, 0.5f)) return false;
  ScaleInOutEffectOnce1(completeOk);
  return true;
}
