/*
 * Hands out skeleton data by atlas name, loading it only if no slot holds it. The slots live in
 * memory, but their index lives in the stored settings and outlasts the run, so resetSkeletonCache
 * must come before the first lookup to bring the two into step.
 */
#include "Classes/toolkit/SkeletonCache.h"

#include "engine/Director.h"
#include "engine/Log.h"

using namespace engine;

namespace {

constexpr int kFirstSlot = 1;

struct Slot {
  std::string atlas;
  std::shared_ptr<const SkeletonData> data;
};
std::array<Slot, kSkeletonSlots> slots;

bool isSlot(int index) { return index >= kFirstSlot && index < kSkeletonSlots; }

// The index may be left over from an interrupted run, so only the slot itself says what it holds.
const Slot* slotOf(const std::string& atlas) {
  const int index = settings().getInt("SpineDataIndexNumber_" + atlas);
  const bool cached = settings().getBool("SpineDataFlag_" + atlas) && isSlot(index) && slots[index].atlas == atlas;
  return cached ? &slots[index] : nullptr;
}

// The slot index and the record number advance together: the first atlas takes slot 1 and record
// 1000, the second slot 2 and record 1001. Once slot 199 is filled nothing more is kept, and the
// caller still gets its data but loads it anew each time.
void record(const Slot& loaded) {
  const int index = settings().getInt("SpineIndex");
  const int number = settings().getInt("SpineResetData");
  if (!isSlot(index)) return;
  slots[index] = loaded;
  settings().store("SpineDataFlag_" + loaded.atlas, true);
  settings().store("SpineDataIndexNumber_" + loaded.atlas, index);
  settings().store("SpineIndex", index + 1);
  settings().store(std::to_string(number), loaded.atlas);
  settings().store("SpineResetData", number + 1);
}

}  // namespace

std::shared_ptr<const SkeletonData> cachedSkeleton(std::string_view name) {
  const std::string atlas = std::string(name) + ".atlas";
  if (const Slot* slot = slotOf(atlas)) {
    engine::log("game", atlas + " Created From Cache Animations ");
    return slot->data;
  }
  const Slot loaded{atlas, SkeletonData::load(std::string(name) + ".json", atlas)};
  record(loaded);
  return loaded.data;
}

void resetSkeletonCache() {
  // Drops only the cache's own hold; data that is still shared elsewhere lives on.
  slots = {};
  // Read before the counters are set back below, since it tells how many flags to clear: 1002
  // means records 1000 and 1001. The cap bounds the loop whatever number was stored.
  const int end = std::min(settings().getInt("SpineResetData"), kSkeletonRecordsEnd);
  for (int number = kFirstSkeletonRecord; number < end; ++number) {
    settings().store("SpineDataFlag_" + settings().getString(std::to_string(number)), false);
  }
  settings().store("SpineIndex", kFirstSlot);
  settings().store("SpineResetData", kFirstSkeletonRecord);
}
