// The moves of the two produce games' players, which their tests make one at a time.
#pragma once

#include "tools/drive/Player.h"

namespace drive {

// The shelf pictures that can be seen, fresh and rotten, in the order in which they take a touch.
Nodes shelfPictures();
// The point nearest its middle at which a touch takes this picture and none of its neighbours. Throws if there is none.
Point gripOf(const Node* picture);
// The fresh items that wait on the belt.
Nodes freshOnBelt();

void restockOne(Drive& drive);
void shopForOne(Drive& drive);

}  // namespace drive
