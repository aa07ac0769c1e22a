#include "Classes/toolkit/Conventions.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

// What is held hangs above the finger, so each drag ends below its target.
constexpr Point kBelowOutline{0, -70};
constexpr Point kBelowRim{0, 20};

// The goods on the counter are the only ones that carry their kind.
const Node* goodOnCounter() {
  for (const Node* good : seenNodes("setview1_")) {
    if (good->file().ends_with("1.png") && good->tag() != Node::kNoTag) return good;
  }
  return nullptr;
}

// On the shelves each outline is followed by its good.
const Node* emptyOutlineFor(const Node* good) {
  const Nodes nodes = allNodes("setview1_");
  for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
    const bool isItsOutline = nodes[i]->file().ends_with("shadow.png") && nodes[i]->tag() == good->tag();
    if (isItsOutline && isSeen(nodes[i]) && !isSeen(nodes[i + 1])) return nodes[i];
  }
  return nullptr;
}

const PlayerOf arranging("Phase_setview1", untilTheBoard([](Drive& drive) {
                           const Node* good = goodOnCounter();
                           const Node* outline = good ? emptyOutlineFor(good) : nullptr;
                           if (outline) drive.drag(centreOf(good), centreOf(outline) + kBelowOutline);
                         }));

// A question mark's tag is 1000 more than that of the goods that answer it.
const PlayerOf pairs("Phase_setview2", untilTheBoard([](Drive& drive) {
                       const Node* question = seenNode("Phase_setview2_Que");
                       if (!question || seenNode("setview2_animpopup")) return;
                       for (const Node* good : seenNodes("setview1_")) {
                         if (good->tag() != question->tag() - 1000 || good->file().ends_with("1.png")) continue;
                         return drive.drag(centreOf(good), centreOf(anyNode("phase_setview2_basket")) + kBelowRim);
                       }
                     }));

}  // namespace
}  // namespace drive
