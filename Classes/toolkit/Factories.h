// Making pictures and figures.
#pragma once

#include "Classes/toolkit/Conventions.h"

// The window's size against the size that the layout is written for. The design space is stretched over the window,
// so both are 1 whenever a scene runs, and scenes write plain design units.
constexpr Point kScreenFactors{kWindow.width / 1024, kWindow.height / 768};

// A picture on a layer takes the screen factors as its scale.
Picture* createSprite(Node* parent, std::string_view file, Point position, int z = 0);
// A picture at button scale: narrowed by BTN_ScaleX.
Picture* createNarrowSprite(Node* parent, std::string_view file, Point position, int z = 0);

// `name` stands for "name.json" and "name.atlas", which are read once in a run.
Skeleton* createSkeleton(Node* parent, std::string_view name, Point position, Point scale, int z = 0);
// The soft shadow under a figure's feet.
Picture* createShadow(Skeleton* figure);

inline float GetAnimationDuration(const Skeleton* skeleton, std::string_view clip) {
  return skeleton->clipLength(clip);
}
