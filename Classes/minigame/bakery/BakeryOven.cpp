/*
 * Takes the cake through preheating, baking and back to the table. stageCounter decides which node
 * answers a touch; touchOven checks it and starts the matching step. Some steps set the next stage
 * at once, others leave it to a delayed sequenceIncrement so that their movements can finish
 * first. Baking ends either by funTimerStop or by stopBakingEarly, and both go through endBaking.
 */
#include "Classes/minigame/bakery/CupCakeVIew.h"

namespace {

constexpr Point kSwitchPlace{959, 541};
constexpr Point kFaceStart{673, 550};
constexpr Point kDoorShut{782, 390}, kDoorOpen{782, 210};
constexpr float kPreHeatSeconds = 2, kBakingSeconds = 3;

Action shutDoorSoon() {
  // The half second is the length of the cake's glide, so the door closes after the cake has
  // passed.
  return sequence(delay(0.5f), together(animate({"cupcake_ovendoor.png"}, 0.1f), moveTo(0.1f, kDoorShut)));
}

// Three pictures over the baking time.
Action bakingFrames(std::string_view stem, int first) {
  // Each picture gets 3 / 3 = 1 s. With first = 2 the cake shows pictures 2, 3 and 4.
  return animate({numbered(stem, first), numbered(stem, first + 1), numbered(stem, first + 2)}, kBakingSeconds / 3);
}

}  // namespace

void CupCakeVIew::createOven() {
  ovenBack = createSprite(mainLayer, "cupcake_Ovenback.png", {769, 433});
  ovenRedPart = createSprite(mainLayer, "cupcake_ovenRed_Part.png", {774, 400});
  ovenProgressBar = createSprite(mainLayer, "cupcake_ovenProgressBaar.png", {785, 551});
  ovenProgressBar->setMirrored(true);
  ovenFace = createSprite(mainLayer, "cup_cake_oven_face1.png", kFaceStart);
  switchOffSprite = createSprite(mainLayer, "cupcake_ovenOff.png", kSwitchPlace);
  switchOnSprite = createSprite(mainLayer, "cupcake_ovenOn.png", kSwitchPlace);
  showSwitch(false);
  ovenDoor = createSprite(mainLayer, "cupcake_ovendoor.png", kDoorShut, 3);
}

void CupCakeVIew::pointAtSwitch() { hint_cupcake->blinkhintrotation({985, 505}, 0); }

void CupCakeVIew::touchOven(const Touch& touch) {
  const auto isPressed = [&](const Node* button) { return isTappable(button) && isTouched(button, touch); };
  const auto at = [&](Stage stage, const Node* target) { return stageCounter == stage && isPressed(target); };
  // A touch must return after one step. startBaking sets Stage::Baking and makes the off picture
  // tappable at the same place, so falling through would stop the baking with the very touch that
  // started it.
  if (at(Stage::PreHeat, switchOnSprite)) return preHeat();
  if (at(Stage::OpenEmptyOven, ovenDoor)) return openDoor(CakeDrag::IntoOven);
  if (at(Stage::PutIn, cakeCup)) return pickUpCake(CakeDrag::IntoOven);
  if (at(Stage::SwitchOn, switchOnSprite)) return startBaking();
  if (at(Stage::Baking, switchOffSprite)) return stopBakingEarly();
  if (at(Stage::OpenFullOven, ovenDoor)) return openDoor(CakeDrag::OntoTable);
  if (at(Stage::TakeOut, cakeCup)) return pickUpCake(CakeDrag::OntoTable);
}

void CupCakeVIew::showSwitch(bool running) {
  // Both pictures share one place, and the opacities decide which of them can be pressed. During
  // preheating the on picture is clear, so a second press does nothing although the stage has not
  // moved yet.
  switchOffSprite->setOpacity(running ? kTappable : kClear);
  switchOnSprite->setOpacity(running ? kClear : kTappable);
}

void CupCakeVIew::switchOn() {
  audio().play("Oven on new.mp3");
  hint_cupcake->HideHint();
  unschedule(&CupCakeVIew::vocal);
  showSwitch(true);
}

void CupCakeVIew::preHeat() {
  switchOn();
  ovenSoundId = audio().play("Oven sound.mp3");
  switchOnSprite->run(sequence(delay(kPreHeatSeconds), call([this] { showSwitch(false); })));
  // Cleared first so that the glow rises from nothing; the closing fadeOut(0) leaves it dark for
  // the baking.
  ovenRedPart->setOpacity(kClear);
  ovenRedPart->run(sequence(fadeIn(kPreHeatSeconds), fadeOut(0)));
  ovenFace->run(sequence(moveTo(kPreHeatSeconds, {873, 550}), place(kFaceStart)));
  // The stage waits as long as the preheating, so the door does not answer before that is over.
  scheduleOnce(&CupCakeVIew::sequenceIncrement, kPreHeatSeconds);
  scheduleOnce(&CupCakeVIew::vocal, kPreHeatSeconds);
}

void CupCakeVIew::openDoor(CakeDrag next) {
  hint_cupcake->HideHint();
  showDragHint(next);
  unschedule(&CupCakeVIew::vocal);
  audio().play("Oven Door Open.mp3");
  ovenDoor->setPicture("cupcake_ovendoorOpen.png");
  ovenDoor->setPosition(kDoorOpen);
  scheduleOnce(&CupCakeVIew::sequenceIncrement, 0.2f);
}

void CupCakeVIew::putCakeInOven() {
  pointAtSwitch();
  glideCake(0.5f, kInOven);
  ovenDoor->run(shutDoorSoon());
  // The glide ends at 0.5 s and the door is shut at 0.5 + 0.1 = 0.6 s, so the next stage opens
  // after both.
  scheduleOnce(&CupCakeVIew::sequenceIncrement, 0.7f);
  scheduleOnce(&CupCakeVIew::vocal, 0.7f);
  audio().play("Oven Door Close.mp3");
}

void CupCakeVIew::startBaking() {
  switchOn();
  audio().play("Leave it for sometime.mp3");
  // The id is kept because endBaking has to stop this sound, whichever way the baking ends.
  timerSoundId = audio().play("Timer.mp3", true);
  stageCounter = Stage::Baking;
  cakeSprite->run(bakingFrames("cupcake_cakeAnimation_", 2));
  ovenFace->run(together(moveTo(kBakingSeconds, {900, 550}), bakingFrames("cup_cake_oven_face", 1)));
  ovenRedPart->run(fadeIn(kBakingSeconds));
  // The extra 0.1 s lets the three baking movements reach their end first.
  scheduleOnce(&CupCakeVIew::funTimerStop, kBakingSeconds + 0.1f);
}

void CupCakeVIew::endBaking(Point hint) {
  hint_cupcake->BlinkHint(hint);
  audio().stop(timerSoundId);
  stageCounter = Stage::OpenFullOven;
  showSwitch(false);
}

void CupCakeVIew::funTimerStop() {
  sayIfQuiet("Take it out.mp3");
  endBaking({785, 364});
}

void CupCakeVIew::stopBakingEarly() {
  // Left pending, it would end the baking a second time: after a stop at 1 s it would fire 2.1 s
  // later and set the stage back to OpenFullOven.
  unschedule(&CupCakeVIew::funTimerStop);
  endBaking({791, 358});
  TapSound();
  // The pictures stay as they are at the stop: after 1.5 s the cake keeps its second picture and
  // the glow is about half lit.
  for (Node* picture : {cakeSprite, ovenFace, ovenRedPart}) picture->stopActions();
  scheduleOnce(&CupCakeVIew::vocal, 0);
}

void CupCakeVIew::putCakeOnTable() {
  customerSkeleton->cheerSoon();
  sayIfQuiet("Wow Cup Cake is Ready.mp3");
  par_cupcakeview->ResetParticle(Burst::ToolComplete, {293, 253}, 0.1f, true);
  appre();
  showShadowAfter(0.6f);
  glideCake(0.5f, kOnTable);
  sendOvenAway();
  // The oven is gone after 0.7 + 0.2 = 0.9 s, just before the stage changes.
  scheduleOnce(&CupCakeVIew::sequenceIncrement, 1);
}

void CupCakeVIew::sendOvenAway() {
  run(sequence(delay(0.5f), KxSoundAction::create("Oven Door Close.mp3", 0.73f)));
  ovenDoor->run(shutDoorSoon());
  // The exits lie 600 to the right of the places in createOven, for the door 782 + 600 = 1382. A
  // part that is added to the oven needs an entry here too, or it stays behind.
  const std::array<std::pair<Node*, Point>, 7> exits{{
      {ovenDoor, {1382, 390}},
      {ovenBack, {1369, 433}},
      {ovenRedPart, {1374, 381}},
      {ovenProgressBar, {1385, 551}},
      {ovenFace, {1273, 550}},
      {switchOffSprite, {1559, 541}},
      {switchOnSprite, {1559, 541}},
  }};
  // The door is shut at 0.6 s, so its two movements do not overlap.
  for (const auto& [picture, away] : exits) picture->run(sequence(delay(0.7f), moveTo(0.2f, away)));
}
