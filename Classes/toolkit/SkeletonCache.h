// Each figure's files are read once in a run. The data lives in numbered slots, indexed through the stored settings.
#pragma once

#include "engine/SkeletonData.h"

// The data of "name.json" and "name.atlas".
std::shared_ptr<const engine::SkeletonData> cachedSkeleton(std::string_view name);

// For the launch: empties the slots and clears the index that the last run left.
void resetSkeletonCache();
