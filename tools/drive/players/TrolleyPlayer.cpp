#include <algorithm>

#include "Classes/toolkit/Conventions.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

constexpr int kLooseTag = 1;

// Once the object has moved, the ghost of its slot comes forward: the hindmost of its kind above the loose ones.
void putAway(Drive& drive, const Node* object) {
  drive.down(centreOf(object));
  drive.move(centreOf(object) + Point{0, 10});
  const Nodes kind = allNodes(object->file());
  const auto ghost = std::ranges::find_if(kind, [](const Node* node) { return node->z() > 0; });
  drive.slide(centreOf(*ghost), 0.5);
  drive.up();
}

const PlayerOf trolleys("Phase_trollyView", untilTheBoard([](Drive& drive) {
                          for (const Node* object : seenNodes("trollyview_")) {
                            if (object->tag() == kLooseTag) return putAway(drive, object);
                          }
                        }));

}  // namespace
}  // namespace drive
