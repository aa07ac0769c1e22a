/*
 * Creates a balloon anchored at a bottom corner, so it turns about its string's end.
 */
#include "Classes/minigame/toys/Toys.h"

#include "Classes/toolkit/Factories.h"

Picture* createBalloon(Node* parent, int number, Point stringEnd) {
  Picture* balloon = createSprite(parent, numbered("toyview2_Balloon", number), stringEnd);
  balloon->setAnchor({number == 1 ? 0.f : 1.f, 0});
  return balloon;
}
