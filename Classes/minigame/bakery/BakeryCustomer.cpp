/*
 * Brings the customer in at the start and carries the game from the finish button to the reward.
 * tapFinishButton freezes the toppings and sends the customer to the counter, flipcharacter opens
 * the HandOver stage on arrival, and handOver moves the cake and schedules the completion board.
 * The delays match the movements they wait for, so change them together.
 */
#include "Classes/minigame/bakery/CupCakeVIew.h"
#include "Classes/shell/HostBridge.h"

namespace {

constexpr Point kOutside{-233, 267};
constexpr Point kBoyWaits{233, 267}, kGirlWaits{233, 240};
constexpr Point kAtCounter{600, 267};

constexpr CustomerSettings kCustomer{
    .boyPlace = kOutside,
    .girlPlace = kOutside,
    .freedByIdleStep = false,
    .keepsEveryVoiceId = false,
    .lastGirlCanBeam = true,
};

}  // namespace

void CupCakeVIew::createCustomer() {
  customerSkeleton = Customer::create(*this, *mainLayer, kCustomer);
  customerSkeleton->run(sequence(delay(0.5f), KxSoundAction::create("character entry.mp3", 0.65f)));
  customerSkeleton->run(sequence(delay(0.5f), moveTo(0.3f, customerSkeleton->isBoy() ? kBoyWaits : kGirlWaits)));
}

void CupCakeVIew::createFinishButton() {
  finishButton = createSprite(mainLayer, "cupcake_Right.png", {646, 682});
  finishButton->setVisible(false);
  finishButton->run(forever(sequence(scaleTo(0.2f, 0.95f), scaleTo(0.2f, 1))));
}

void CupCakeVIew::cheerIfFree() {
  if (!isTappable(customerSkeleton)) return;
  // The opacity doubles as a flag: until it is put back, isTappable fails and further calls start
  // no second cheer.
  customerSkeleton->setOpacity(kOccupied);
  customerSkeleton->cheerSoon();
}

bool CupCakeVIew::tapFinishButton(const Touch& touch) {
  if (!finishButton->isVisible() || !isTouched(finishButton, touch)) return false;
  sayIfQuiet("Wow Cup Cake is Ready.mp3");
  Tap_Sound();
  // pickUpTopping searches from this count down to 1, so at 0 the toppings can no longer be picked
  // up.
  toppingCount = 0;
  demoClass::setMultiTouchOn(false);
  finishButton->setVisible(false);
  showDragHint(CakeDrag::ToCustomer);
  customerSkeleton->run(moveTo(0.5f, kAtCounter));
  // Equals the walking time, so the turn and the new stage come on arrival.
  scheduleOnce(&CupCakeVIew::flipcharacter, 0.5f);
  return true;
}

void CupCakeVIew::flipcharacter() {
  // Changing the sign mirrors the figure and keeps its size.
  customerSkeleton->setScaleX(-customerSkeleton->scaleX());
  toppingCount = 0;  // the panel has answered until now
  stageCounter = Stage::HandOver;
}

void CupCakeVIew::handOver() {
  glideCake(0.5f, kEaten);
  cheerIfFree();
  stageCounter = Stage::HandedOver;
  scheduleOnce(&CupCakeVIew::vocal, 0.5f);
  scheduleOnce(&CupCakeVIew::viewCompletePar, 0.5f);
}

void CupCakeVIew::viewCompletePar() {
  par_cupcakeview->ResetParticle(Burst::PhaseComplete, kWindowCentre, 1, true);
  showCompletionBoard();
}
