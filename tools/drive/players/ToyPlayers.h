// The moves of the toy repair's player, which its tests share.
#pragma once

#include "tools/drive/Drive.h"
#include "tools/drive/Sight.h"

namespace drive {

// The shelf toys that are still to be repaired, from the top shelf down.
Nodes damagedToys();
// One gesture with what the tray offers: a whole wipe, a stitch or a part. False if it offers nothing.
bool useToolOnToy(Drive& drive);

}  // namespace drive
