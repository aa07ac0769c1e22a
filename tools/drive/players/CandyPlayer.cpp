#include <algorithm>

#include "Classes/toolkit/Conventions.h"
#include "tools/drive/Player.h"

namespace drive {
namespace {

// In both games a kind's sign is numbered as its plate is here.
constexpr std::array<Point, 8> kPlateCentres{
    {{926, 332}, {760, 332}, {577, 332}, {413, 340}, {405, 117}, {577, 106}, {765, 108}, {931, 114}}};

Point plateOf(const Node* sign) { return kPlateCentres.at(sign->file()[sign->file().size() - 5] - '1'); }

// Takes any candy that is still loose, and carries it to the plate whose sign then pulses.
const PlayerOf arranging("Phase_candyView1", untilTheBoard([](Drive& drive) {
                           Nodes loose = seenNodes("candyview1_");
                           std::erase_if(loose, [](const Node* candy) {
                             return candy->tag() == Node::kNoTag || candy->z() < 10;
                           });
                           if (loose.empty()) return;
                           drive.down(centreOf(anyOf(drive, loose)));
                           const Nodes signs = seenNodes("candyview1_plate_candy");
                           if (const auto sign = std::ranges::find_if(signs, isBusy); sign != signs.end())
                             drive.slide(plateOf(*sign) - Point{0, 72}, 0.5);
                           drive.up();
                         }));

// The sign of a wish that has no tick yet. The bubble's children are each wish's sign and count, and then the ticks.
const Node* openWish() {
  const auto& parts = found(seenNode("candyview2_Bubble")).children();
  for (std::size_t wish = 0; wish < 3; ++wish) {
    if (parts[2 * wish + 1]->isVisible()) return parts[2 * wish].get();
  }
  return nullptr;
}

// One candy at a time, each poured at once.
const PlayerOf scooping("Phase_candyview2", untilTheBoard([](Drive& drive) {
                          constexpr Point kHandle{70, 60};
                          const Node* scoop = &found(seenNode("candyview2_dustpan"));
                          if (seenNode("candyview2_Bagclose") || !openWish() || isBusy(scoop)) return;
                          const bool loaded = std::ranges::any_of(scoop->children(),
                                                                  [](const auto& candy) { return candy->isShown(); });
                          drive.down(centreOf(scoop));
                          if (!loaded) drive.move({500, 100});  // clear of the bag
                          drive.slide((loaded ? Point{96, 270} : plateOf(openWish())) + kHandle, 0.4);
                          drive.up();
                        }));

}  // namespace
}  // namespace drive
