// Room for the host's banner: the running scene is squeezed towards the top edge, and later scenes take that over.
#pragma once

#include "engine/Director.h"

// To this many hundredths of the window's height.
void squeezeRunningScene(float ScalePixels);

// For Director::onSceneChange.
void carrySqueeze(engine::SceneChange change, engine::Scene& leaving, engine::Scene& coming);
