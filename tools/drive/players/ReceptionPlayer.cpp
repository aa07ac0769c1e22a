#include "Classes/toolkit/Conventions.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

// What is held hangs above the finger, so each drag ends below its target.
constexpr Point kBelowScanner{720, 150};
constexpr Point kBelowHand{867, 250};
constexpr Point kBelowSlot{0, -50};

void scanGood(Drive& drive) {
  const Node* barcode = seenNode("Wv_barcode");
  if (barcode && isTappable(barcode->parent()) && !isBusy(barcode->parent())) {
    drive.drag(centreOf(barcode->parent()), kBelowScanner);
  }
}

// Pieces overlap, so it looks at which one has come with the finger before it heads for the drawer.
void sortMoney(Drive& drive, const Node* piece) {
  drive.down(centreOf(piece));
  drive.slide(centreOf(piece) + Point{0, 20}, 0.05);
  if (const Node* held = seenNode("RV_BigMoney")) {
    drive.slide(centreOf(anyNode(numbered("RV_SmallMoney", held->tag()))) + kBelowSlot, 0.5);
  }
  drive.up();
}

const PlayerOf reception("Reception_View", untilTheBoard([](Drive& drive) {
                           if (const Node* bill = seenNode("Rv_Bill")) return drive.drag(centreOf(bill), kBelowHand);
                           if (const Node* piece = seenNode("RV_BigMoney")) return sortMoney(drive, piece);
                           scanGood(drive);
                         }));

}  // namespace
}  // namespace drive
