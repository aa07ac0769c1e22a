#include "Classes/toolkit/Conventions.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

// What is held hangs above the finger, so each drag ends below its target.
constexpr Point kBelow{0, -80};

// The item's tag is the frontmost of all, and the printer's comes next.
void weigh(Drive& drive) {
  const Nodes tags = allNodes("Wv_barcode");
  const Node* item = tags.back()->parent();
  const Node* printed = tags[tags.size() - 2];
  if (!isSeen(item) || isBusy(item) || isBusy(printed)) return;
  if (isSeen(tags.back())) {
    drive.drag(centreOf(item), centreOf(anyNode("WV_basket")) + Point{60, -70});
    if (isSeen(item)) drive.drag(centreOf(item), centreOf(anyNode("WV_basket")) + Point{-60, -70});
  } else if (isTappable(printed)) {
    drive.drag(centreOf(printed), centreOf(item) + kBelow);
  } else {
    const std::string_view file = item->file();
    drive.tap(centreOf(anyNode("PanelFruit" + std::string(file.substr(file.find_first_of("12345678"))))));
    drive.wait(0.3);
  }
}

const PlayerOf weighing("WeightView1", untilTheBoard(weigh));

}  // namespace
}  // namespace drive
