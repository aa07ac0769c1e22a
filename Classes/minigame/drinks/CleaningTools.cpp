/*
 * Turns touches into the three cleaning steps. A touch lifts the tool that is tappable, each move
 * runs it over the machine, and lifting the finger puts it back on the tray. Spray and sponge
 * raise the opacity of drops and bubbles; the towel lowers it again and rubs off the dust. The
 * steps share stepCount, which endStep() sets back to 0 before the next tool appears. The towel
 * step ends only when LevelComplete() finds all three of its counts full.
 */
#include <utility>

#include "Classes/minigame/Dragging.h"
#include "Classes/minigame/drinks/ColdDrink_CleaningView.h"

namespace {

using Self = ColdDrink_CleaningView;

constexpr Point kToolOffset{0, 70};
constexpr Point kNozzleOffset{35, 133};
constexpr Point kBurstPlace{694, 404};
constexpr Point kTrayAway{0, -500};

// Opacities beyond which a drop or a bubble counts as fully there, or as gone.
constexpr int kSoakedAbove = 200;
constexpr int kDryUpTo = 59;
constexpr int kBubblesToWipe = 80;

}  // namespace

void ColdDrink_CleaningView::onTouchesBegan(const Touch& touch) {
  const auto isPicked = [&](const Picture* tool) { return isTouched(tool, touch) && isTappable(tool); };
  if (isPicked(sprayBottle)) return take(Tool::Spray, &Self::ShowHintForSpray);
  if (isPicked(sponge)) return take(Tool::Sponge, &Self::ShowHintForShop);
  if (isPicked(towel)) return takeTowel();
  tapBackButton(touch);
}

// A hint left over from the last time this tool was put down may still be waiting. It is cancelled
// here, or its arrow would appear while the tool is in use.
void ColdDrink_CleaningView::take(Tool tool, void (Self::*hint)()) {
  TapSound();
  currentTool = tool;
  cd_hint->HideHint();
  unschedule(hint);
}

void ColdDrink_CleaningView::takeTowel() {
  take(Tool::Towel, &Self::ShowHintForTowel);
  towel->setVisible(false);
  towelInHand->setVisible(true);
  // Only the first pick-up gets past this line, so the dust is laid on the rubbing surface once
  // and keeps its wiped parts when the towel is put down and taken again.
  if (std::exchange(dustDrawn, true)) return;
  dust->cover(*dustOverlay);
  // The overlay is sent to the back and not removed, because wipe() still tests the towel against
  // its box.
  dustOverlay->setZ(-50);
}

void ColdDrink_CleaningView::onTouchesMoved(const Touch& touch) {
  // A step can end while the finger is still down. The tool is then None, and further moves do
  // nothing until a new touch takes a tool.
  if (currentTool == Tool::None) return;
  backButton->setVisible(false);
  if (currentTool == Tool::Spray) return spray(touch);
  if (currentTool == Tool::Sponge) return foam(touch);
  wipe(touch);
}

void ColdDrink_CleaningView::onTouchesEnded(const Touch&) {
  backButton->setVisible(true);
  // The hints are scheduled before putToolDown(), which resets currentTool. If the step ended
  // during the drag, the tool is already None and no hint follows.
  if (currentTool == Tool::Spray) scheduleOnce(&Self::ShowHintForSpray, 1);
  if (currentTool == Tool::Sponge) scheduleOnce(&Self::ShowHintForShop, 1);
  if (currentTool == Tool::Towel) scheduleOnce(&Self::ShowHintForTowel, 1);
  putToolDown();
}

void ColdDrink_CleaningView::beginStroke(std::string_view sound, Particles* effect) {
  // This runs on every move, but a non-zero id means the stroke has begun, so sound and effect
  // start once.
  if (toolSoundId != 0) return;
  if (effect) effect->restart();
  toolSoundId = audio().play(sound, true);
}

// Called when the finger lifts and when a step ends, often both for one drag. The exchanges leave
// 0 and None behind, so the second call moves no tool.
void ColdDrink_CleaningView::putToolDown() {
  audio().stop(std::exchange(toolSoundId, 0));
  switch (std::exchange(currentTool, Tool::None)) {
    case Tool::Spray:
      sprayBottle->setTexture("Cd_Sprey-2.png");
      sprayEffect->stop();
      return glide(sprayBottle, moveTo(0.2f, kSprayHome));
    case Tool::Sponge:
      foamEffect->stop();
      return glide(sponge, moveTo(0.2f, kSpongeHome));
    case Tool::Towel:
      towel->setVisible(true);
      towelInHand->setVisible(false);
      return towelInHand->setPosition(kTowelHome);
    case Tool::None:
      return;
  }
}

void ColdDrink_CleaningView::spray(const Touch& touch) {
  sprayBottle->setTexture("cd_Sprey-1.png");
  followFinger(sprayBottle, touch, kToolOffset);
  followFinger(sprayEffect, touch, kNozzleOffset);
  // The probe goes where the spray effect goes, so drops are wetted by the spray and not by the
  // bottle.
  followFinger(nozzleProbe, touch, kNozzleOffset);
  beginStroke("spray.mp3", sprayEffect);
  if (soak(drops, nozzleProbe, 35)) endStep(sprayBottle, sponge);
}

void ColdDrink_CleaningView::foam(const Touch& touch) {
  followFinger(sponge, touch, kToolOffset);
  followFinger(foamEffect, touch, kToolOffset);
  beginStroke("Sponge rub.mp3", foamEffect);
  if (soak(bubbles, sponge, 40)) endStep(sponge, towel);
}

void ColdDrink_CleaningView::wipe(const Touch& touch) {
  beginStroke("towel.mp3", nullptr);
  followFinger(towelInHand, touch, kToolOffset);
  if (!towelInHand->box().intersects(dustOverlay->box())) return;
  // Once all sample points are counted, rub() is no longer called and stepCount stays put. The
  // check for the end is scheduled here and in dry(), as dust, bubbles or drops may be finished
  // last.
  for (int wiped = stepCount < kSamplePoints ? dust->rub(touch) : 0; wiped > 0; --wiped) {
    countStep();
    scheduleOnce(&Self::LevelComplete, 0.58f);
  }
  dry(bubbles, 20, wipedBubbles);
  dry(drops, 40, wipedDrops);
}

// Returns true if this move soaked the last of them.
bool ColdDrink_CleaningView::soak(const Pieces& pieces, const Picture* tool, int rise) {
  for (Picture* piece : pieces) {
    // A full piece is skipped, so each is counted once and stepCount can be compared with the
    // number of pieces.
    if (piece->opacity() == kOpaque || !piece->box().intersects(tool->box())) continue;
    const int opacity = piece->opacity() + rise;
    // With a rise of 35 a clear drop goes 35, 70, 105, 140, 175, and the sixth move gives 210,
    // which is above 200 and becomes opaque.
    piece->setOpacity(opacity > kSoakedAbove ? kOpaque : opacity);
    if (opacity <= kSoakedAbove) continue;
    countStep();
    if (stepCount == std::ssize(pieces)) return true;
  }
  return false;
}

void ColdDrink_CleaningView::dry(const Pieces& pieces, int fall, int& count) {
  for (Picture* piece : pieces) {
    if (piece->opacity() == kClear || !piece->box().intersects(towelInHand->box())) continue;
    const int opacity = piece->opacity() - fall;
    // With a fall of 20 a bubble goes from 255 to 55 in ten moves and is then cleared. A drop,
    // losing 40 a move, needs five.
    piece->setOpacity(opacity > kDryUpTo ? opacity : kClear);
    if (opacity > kDryUpTo) continue;
    if (++count == 1) praiseIfDue();
    scheduleOnce(&Self::LevelComplete, 0.58f);
  }
}

void ColdDrink_CleaningView::countStep() {
  if (++stepCount % 2 == 0) praiseIfDue();
}

void ColdDrink_CleaningView::praiseIfDue() {
  if (claim(background, randomReal(5, 10))) scheduleOnce(&Self::Appreciation, 0);
}

// The tray drops out of sight and comes back with the next tool.
void ColdDrink_CleaningView::endStep(Picture* finished, Picture* next) {
  HappyAnimation();
  // The finger may still be down, so the tool is taken out of it before the tray leaves.
  putToolDown();
  stepCount = 0;
  cd_prtcl->ResetParticle(Burst::ToolComplete, kBurstPlace, 0.2f, true);
  toolTray->run(sequence(delay(1), moveTo(0.5f, kTrayAway), moveTo(0.5f, {})));
  scheduleOnce(&Self::ToolEntry, 2);
  Appreciation();
  // The tray is away from 1.5 seconds on and back at 2, so the tools are exchanged unseen at 1.5.
  // Entry_Sound() follows a second later and finds the new tool tappable.
  finished->run(sequence(delay(1.5f), fadeOut(0)));
  next->run(sequence(delay(1.5f), fadeIn(0), delay(1), call(this, &Self::Entry_Sound)));
}

void ColdDrink_CleaningView::pointAtOneOf(const Pieces& pieces, std::uint8_t doneOpacity) {
  // Works on a copy, since the finished pieces are erased from it.
  Pieces left = pieces;
  std::erase_if(left, [=](const Picture* piece) { return piece->opacity() == doneOpacity; });
  if (!left.empty()) cd_hint->ShowArrowHint(randomOf(left)->position() + Point{0, 70}, 0, 2, Bob::Down);
}

void ColdDrink_CleaningView::ShowHintForSpray() {
  if (isTappable(sprayBottle)) pointAtOneOf(drops, kOpaque);
}

void ColdDrink_CleaningView::ShowHintForShop() {
  if (isTappable(sponge)) pointAtOneOf(bubbles, kOpaque);
}

void ColdDrink_CleaningView::ShowHintForTowel() {
  // The towel's arrow comes only while all three counts are short. One full count is enough to end
  // the hints.
  const bool nothingFinished =
      wipedBubbles < kBubblesToWipe && stepCount < kSamplePoints && wipedDrops < std::ssize(drops);
  if (isTappable(towel) && nothingFinished) pointAtOneOf(bubbles, kClear);
}

void ColdDrink_CleaningView::LevelComplete() {
  if (wipedBubbles < kBubblesToWipe || stepCount < kSamplePoints || wipedDrops < std::ssize(drops)) return;
  backButton->setVisible(true);
  // There are 81 bubbles and 80 are enough, so one may be left to clear here.
  for (Picture* bubble : bubbles) bubble->setOpacity(kClear);
  Appreciation();
  scheduleOnce(&Self::ToolEntry, 1.5f);
  toolTray->run(sequence(delay(1), moveTo(0.5f, kTrayAway)));
  // This runs from a timer, so the child may still be holding the towel.
  putToolDown();
  dust->clear();
  towel->setOpacity(kClear);
  cd_prtcl->ResetParticle(Burst::ToolComplete, kBurstPlace, 0.2f, true);
  scheduleOnce(&Self::LevelComplete1, 1.5f);
}

void ColdDrink_CleaningView::LevelComplete1() {
  showCompletionBoard();
  cd_prtcl->ResetParticle(Burst::PhaseComplete, {}, 2, true);
  say("Great you did it good job.mp3");
  shopGirl->stopIdling();
  shopGirl->idleAfter(shopGirl->greet());
}
