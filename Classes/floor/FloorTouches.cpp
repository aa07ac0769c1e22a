// Who answers a touch. A flag, not a pop-up's scale, decides whether the pop-up has the floor's touches.
#include <utility>

#include "Classes/floor/LevelScreen.h"
#include "Classes/floor/SunMoonView.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/shell/LanguageSelection.h"

namespace {

constexpr float kPunchLine = 570;

}  // namespace

void LevelScreen::onTouchesBegan(const Touch& touch) {
  if (!backgroundPicture || whichphase != kNoPhase) return;
  if (isCheckinOpen) {
    if (!isTouched(timeCard, touch) || !isTappable(timeCard)) return;
    cardStartPoint = toLocal(touch.location);
    dragMode = Drag::Card;
  } else if (isSignOpen) {
    touchSign(touch);
  } else if (isPhasePopupOpen) {
    touchPhasePopup(touch);
  } else {
    touchFloor(touch);
  }
}

void LevelScreen::onTouchesMoved(const Touch& touch) {
  const Point point = toLocal(touch.location);
  if (dragMode == Drag::Cleaning) sweepAt(point);
  if (dragMode == Drag::Card && point.y < cardStartPoint.y && point.y <= kPunchLine) punchCard();
}

void LevelScreen::onTouchesEnded(const Touch& touch) {
  logTouch(toLocal(touch.location));
  if (dragMode == Drag::Cleaning) putToolBack();
  dragMode = Drag::None;
}

// The OK answers where it stands once the sign has risen. An early OK opens the shop and keeps its sign down; the day
// ends only through a sign that the child has seen, so until then the Close sign's OK does nothing.
void LevelScreen::touchSign(const Touch& touch) {
  if (!signOkButton->box().contains(toLocal(touch.location))) return;
  const bool hasRisen = !isBusy(signLayer);
  if (!signSaysOpen && !hasRisen) return;
  Tap_Sound();
  if (!signSaysOpen) return director().replace(createScene<SunMoonView>());
  signLayer->stopActions();
  signLayer->run(scaleTo(0.2f, 0));
  isSignOpen = false;
  scheduleOnce(&LevelScreen::characterEntry, 1);
}

void LevelScreen::touchPhasePopup(const Touch& touch) {
  if (isScheduled(&LevelScreen::NavigateWithCharacter)) return;
  const Point point = toLocal(touch.location);
  if (playButton->box().contains(point)) {
    dismissPhasePopup(playButton);
    scheduleOnce(&LevelScreen::NavigateWithCharacter, 2);
  } else if (closeButton->box().contains(point)) {
    dismissPhasePopup(closeButton);
    isPhasePopupOpen = false;
  } else if (sendOutButton->box().contains(point) && claim(sendOutButton, 2)) {
    dismissPhasePopup(sendOutButton);
    isPhasePopupOpen = false;
    backgroundPicture->stopActions();
    audio().stop(lastDoorSoundId);
    scheduleOnce(&LevelScreen::reverseCharacter, 0.21f);
  }
}

void LevelScreen::dismissPhasePopup(Picture* button) {
  Tap_Sound();
  ScaleInOutEffectOnce1(button);
  phasePopupLayer->run(scaleTo(0.2f, 0));
}

void LevelScreen::touchFloor(const Touch& touch) {
  if (isTouched(cleaningTool, touch) && isTappable(cleaningProbe)) return takeTool();
  if (tapCustomer(touch) || tapArea(touch)) return;
  if (isTouched(backButton, touch)) return tapBackButton();
  // At scale 0 its box is still one point, which must not answer.
  if (languageButton->isShown() && isTouched(languageButton, touch)) LanguageSelection::openFrom(languageButton);
}

// A waiting customer answers by the figure and by what the wish bubble draws, which is the picture that a child taps.
// All the figures come before all the bubbles, so that a customer who stands in front of another's bubble is the one
// tapped.
bool LevelScreen::tapCustomer(const Touch& touch) {
  const auto waitingWith = [&](const auto& isHit) {
    return std::ranges::find_if(
        customers, [&](const Shopper& customer) { return customer.figure->opacity() == kActive && isHit(customer); });
  };
  auto tapped = waitingWith([&](const Shopper& customer) { return isTouched(customer.figure, touch); });
  if (tapped == customers.end()) {
    tapped = waitingWith([&](const Shopper& customer) {
      const Node* bubble = customer.thinkingPopup;
      return bubble->isShown() && Shopper::kDrawnBubble.contains(bubble->toLocal(touch.location));
    });
  }
  if (tapped == customers.end()) return false;
  // Until the last one tapped has set off, he must stay the one that was tapped.
  if (reverseCharOn || isScheduled(&LevelScreen::reverseCharacter)) return true;
  Tap_Sound();
  tappedCustomer = &*tapped;
  isPhasePopupOpen = true;
  phasePicture->setTexture(numbered("level_phasepopup", tapped->route->wishCard));
  phasePopupLayer->run(scaleTo(0.2f, 1));
  return true;
}

bool LevelScreen::tapArea(const Touch& touch) {
  if (areasLocked) return false;
  const Point point = toLocal(touch.location);
  for (const Task task : {kProduce, kHousehold, kTrolleys, kBoard, kCandy, kCakes, kToys, kDrinks, kWarehouse, kFire}) {
    const Area& area = areas[task];
    const bool isActive = area.hitPicture->opacity() == kActive;
    if (!area.hitPicture->box().contains(point) || (!isActive && area.hoppers.empty())) continue;
    Tap_Sound();
    if (task == kBoard && !std::exchange(boardVoiceDone, true)) audio().play("select some promotional merchandise.mp3");
    if (isActive) {
      startTask(task);
    } else {
      if (area.pulsingLayer) area.pulsingLayer->run(sequence(scaleTo(0.2f, 1.02f), scaleTo(0.2f, 1)));
      std::ranges::for_each(area.hoppers, levelTapEffect);
    }
    return true;
  }
  return false;
}

void LevelScreen::tapBackButton() {
  demoClass::QIVPromotion_HideMoreButton();
  Touch_Disable();  // the wipe switches it on again
  Tap_Sound();
  ScaleInOutEffect1(backButton);
  scheduleOnce(&LevelScreen::RedirectMain, 0.5f);
}
