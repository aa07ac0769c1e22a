// The customers' walks in and out, and the doors that open for them.
#include "Classes/floor/LevelScreen.h"

namespace {

constexpr Point kDoorway{512, 470};
constexpr Point kInsideBarrier{525, 385};
constexpr float kSecondsBetweenCustomers = 3;
constexpr float kBubbleScale = 3;  // the bubble is a child of a figure that is drawn small

// Takes 1.4 s after the wait: 0.2 s to fold, 1 s held, 0.2 s to return to full width.
Action foldAndReturn(float wait, float foldedWidth) {
  return sequence(delay(wait), scaleTo(0.2f, foldedWidth, 1), delay(1), scaleTo(0.2f, 1));
}

}  // namespace

// entryPosition is the place in the queue, and entryOrder turns it into one of the customers.
// Position 2 sets off after 6 s. The figure becomes kActive only at the end of the walk, and
// tapCustomer looks for that opacity, so nobody can be tapped on the way in.
void LevelScreen::RandomViewGenerator(int areaType, int entryPosition) {
  Shopper& customer = customers[entryOrder[entryPosition]];
  const Route* route = customer.route = routeOf(areaType);
  if (!route) return;
  // doorAction reads these two when it runs. On the way in the door comes first and the barrier
  // half a second later; walkOut swaps the values.
  doorDelay = 0.5f;
  barrierDelay = 1;
  Skeleton* figure = customer.figure;
  figure->setTag(route->customerTag);
  customer.thinkingPopup->setTexture(numbered("level_thinkingpopup", route->thinkingPicture));
  figure->run(sequence(delay(kSecondsBetweenCustomers * static_cast<float>(entryPosition)),
                       call(this, &LevelScreen::doorAction), moveTo(1, kDoorway), KxZorderLocal::create(route->doorZ),
                       moveTo(1, kInsideBarrier), KxFadeInSlot::create(0, Shopper::kBasketSlot),
                       walk(route->legsIn, figure->scaleX()), fadeTo(0, kActive), call([&customer] {
                         customer.thinkingPopup->run(scaleTo(0.2f, kBubbleScale));
                         customer.IdleAnimationCall();
                       })));
}

// Counts departures against the number dealt for the day: with two customers, the second to leave
// raises the Close sign.
void LevelScreen::reverseCharacter() {
  reverseCharOn = false;
  walkOut(*tappedCustomer);
  if (++customersLeft == customersToday) raiseSign(false);
}

// The route must be set, which holds for a customer who has arrived. Leaving kActive stops further
// taps. The z steps undo those of the entrance, ending at 2, behind the wall's 3, before the last
// stretch outside.
void LevelScreen::walkOut(Shopper& customer) {
  doorDelay = 1;
  barrierDelay = 0.5f;
  const Route& route = *customer.route;
  Skeleton* figure = customer.figure;
  customer.thinkingPopup->stopActions();
  customer.thinkingPopup->setScale(0);
  figure->setOpacity(kOpaque);
  figure->run(sequence(walk(route.legsOut, figure->scaleX()), call(this, &LevelScreen::doorAction),
                       moveTo(1, kInsideBarrier), KxZorderLocal::create(route.doorZ), moveTo(1, kDoorway),
                       KxZorderLocal::create(Shopper::kOutsideZ), moveTo(route.secondsOutside, Shopper::kOutside)));
  customer.leave();
}

void LevelScreen::doorAction() {
  // The sounds hang on the background picture, so that fallSilent or a send-out can cancel those
  // still to come by stopping its actions.
  backgroundPicture->run(sequence(delay(doorDelay), call(this, &LevelScreen::DoorOpenSound), delay(0.4f),
                                  call(this, &LevelScreen::DoorCloseSound)));
  for (Picture* door : doorPictures) {
    door->stopActions();
    // A door stopped halfway through a fold would keep that width, so it is reset before the next
    // fold.
    door->setScale(1);
    door->run(foldAndReturn(doorDelay, 0.5f));
  }
  barrier->stopActions();
  barrier->run(foldAndReturn(barrierDelay, 0.1f));
}
