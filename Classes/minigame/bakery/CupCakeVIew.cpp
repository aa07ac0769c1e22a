/*
 * Builds the bakery scene, moves the game from stage to stage and speaks the prompts. CreateAll
 * makes the overlays, the scenery and the cake, and schedules the first prompt. After that
 * stageCounter decides: sequenceIncrement raises it by one and does what the new stage needs at
 * its start, and vocal looks up the line for whatever stage holds at the moment it runs.
 */
#include "Classes/minigame/bakery/CupCakeVIew.h"

#include "Classes/shell/HostBridge.h"

namespace {

constexpr FrameSettings kFrame{
    .screenName = "CupCakeView",
    .openingLineDelay = 0.5f,
    .inputOffFor = 2,
    .hidesPromotion = true,
    .squeeze = {FrameSettings::Squeezed::MainLayer, 0.8f, 1.25f},
    .back = {.x = 61 - 118.8f, .narrow = false},
    .boardDelay = 2.5f,
};

}  // namespace

CupCakeVIew::CupCakeVIew() : MiniGame(kFrame) {}

void CupCakeVIew::CreateAll() {
  mainLayer = add<Layer>();
  par_cupcakeview = mainLayer->addAt<ParticleSetup>(kOverlayZ);
  hint_cupcake = mainLayer->addAt<HintAnimation>(kOverlayZ);
  pointAtSwitch();
  background = createSprite(mainLayer, "cupcakeview_Background.png", kWindowCentre);
  createCustomer();
  createSprite(mainLayer, "cupcakeview_Table.png", {512, 184})->setScaleX(1.26f);
  createOven();
  createCake();
  trashBin = createSprite(mainLayer, "cupcake_Trash.png", {87, 118});
  trashBin->setVisible(false);
  createFinishButton();
  scheduleOnce(&CupCakeVIew::vocal, 2);
}

void CupCakeVIew::createCake() {
  cakeLayer = mainLayer->addAt<Layer>(30);
  cakeShadow = createSprite(cakeLayer, "cupcake_cakeshadow.png", {272, 265});
  cakeCup = createSprite(cakeLayer, "cupcake_cakeCup.png", {272, 260});
  cakeSprite = createSprite(cakeLayer, "cupcake_cakeAnimation_1.png", kCakeMiddle);
  creamSprite = createSprite(cakeLayer, "cupcakeview_Cream_1.png", {287, 360});
  creamSprite->setVisible(false);
}

// A topping may still be held.
void CupCakeVIew::onLeaving() { demoClass::setMultiTouchOn(false); }

void CupCakeVIew::sequenceIncrement() {
  // The step is by number, not by name: Decorate is 7 and HandOver is 10, so one step from
  // Decorate gives 8, which has no name, and HandOver is two steps further on.
  stageCounter = static_cast<Stage>(static_cast<int>(stageCounter) + 1);
  if (stageCounter == Stage::OpenEmptyOven) {
    hint_cupcake->BlinkHint({787, 355});
    audio().stop(ovenSoundId);
  } else if (stageCounter == Stage::Decorate) {
    panelCreate();
  }
}

void CupCakeVIew::vocal() {
  struct Prompt {
    Stage stage;
    std::string_view line;
  };
  static constexpr std::array kPrompts{
      Prompt{Stage::PreHeat, "Switch on the Oven.mp3"}, Prompt{Stage::OpenEmptyOven, "open it.mp3"},
      Prompt{Stage::PutIn, "Put it in the Oven.mp3"},   Prompt{Stage::SwitchOn, "Switch on the Oven.mp3"},
      Prompt{Stage::OpenFullOven, "pen the Door.mp3"},  Prompt{Stage::HandedOver, "It look so Delecious.mp3"},
  };
  customerSkeleton->silence();
  // A stage without a line, such as Baking, finds nothing here, and the customer is merely
  // silenced.
  const auto prompt = std::ranges::find(kPrompts, stageCounter, &Prompt::stage);
  if (prompt != kPrompts.end()) sayIfQuiet(prompt->line);
}

void CupCakeVIew::sayIfQuiet(std::string_view line) {
  // A line that finds the lock taken is dropped, not queued.
  if (voiceBusy.take()) audio().play(line);
}

void CupCakeVIew::appre() {
  customerSkeleton->silence();
  if (voiceBusy.take()) audio().play(randomOf(kTenPraises));
}
