/*
 * Makes pictures and skeletons as children of the given parent and returns plain pointers to them.
 * The other picture makers build on createSprite and then adjust the scale.
 */
#include "Classes/toolkit/Factories.h"

#include "Classes/toolkit/Globals.h"
#include "Classes/toolkit/SkeletonCache.h"

Picture* createSprite(Node* parent, std::string_view file, Point position, int z) {
  auto* picture = parent->addAt<Picture>(z, file);
  picture->setPosition(position);
  // Under any other kind of node the picture keeps the scale it was made with.
  if (dynamic_cast<Layer*>(parent)) picture->setScale(kScreenFactors.x, kScreenFactors.y);
  return picture;
}

Picture* createNarrowSprite(Node* parent, std::string_view file, Point position, int z) {
  Picture* picture = createSprite(parent, file, position, z);
  // Multiplies instead of setting, so that a layer's screen factor stays in: a factor of 1 gives
  // 0.8.
  picture->setScaleX(picture->scaleX() * BTN_ScaleX);
  return picture;
}

Skeleton* createSkeleton(Node* parent, std::string_view name, Point position, Point scale, int z) {
  auto* skeleton = parent->addAt<Skeleton>(z, cachedSkeleton(name));
  skeleton->setPosition(position);
  skeleton->setScale(scale.x, scale.y);
  return skeleton;
}

Picture* createShadow(Skeleton* figure) {
  Picture* shadow = createSprite(figure, "Shadow..png", {0, 30}, -1);
  shadow->setScale(0.8f);
  return shadow;
}
