// Each figure's files are read once in a run. The data lives in numbered slots, indexed through the stored settings.
#pragma once

#include "engine/SkeletonData.h"

constexpr int kSkeletonSlots = 200;
// A run records each atlas that it loads as a stored key of its own, numbered from the first record on.
constexpr int kFirstSkeletonRecord = 1000;
constexpr int kSkeletonRecordsEnd = kFirstSkeletonRecord + kSkeletonSlots;

// The data of "name.json" and "name.atlas".
std::shared_ptr<const engine::SkeletonData> cachedSkeleton(std::string_view name);

// For the launch: empties the slots and clears the index that the last run left.
void resetSkeletonCache();
