/*
 * Plays the two produce games: restocking the shelves from a belt, and shopping for wanted items.
 * Kinds are matched by tag in both. Shopping has to grip pictures that overlap, so it works from
 * the shelf's touch order to find a point that belongs to one picture alone.
 */
#include "tools/drive/players/ProducePlayers.h"

#include <algorithm>

#include "Classes/toolkit/Conventions.h"

namespace drive {
namespace {

// What is held hangs above the finger, so each drag ends below its target.
constexpr Point kBelow{0, -100};
constexpr float kLowestShelf = 300;

void takeOffRotten(Drive& drive, const Node* rotten) {
  drive.down(centreOf(rotten));
  const Nodes onBelt = seenNodes("Veg_Move");
  // The belt is searched only once the item is held; a place that is not fully opaque is the one
  // to use. With none, the item is simply let go.
  const auto marked = std::ranges::find_if(onBelt, [](const Node* place) { return place->opacity() != kOpaque; });
  if (marked != onBelt.end()) drive.slide(centreOf(*marked) + kBelow, 0.5);
  drive.up();
}

}  // namespace

Nodes shelfPictures() {
  Nodes pictures = seenNodes("Veg_PanelVeg");
  std::erase_if(pictures, [](const Node* picture) { return centreOf(picture).y < kLowestShelf; });
  // Rotten pictures come first and the partition is stable, so drawing order holds within each
  // group. gripOf relies on this order: the first box that contains a point takes the touch.
  std::ranges::stable_partition(pictures,
                                [](const Node* node) { return node->file().starts_with("Veg_PanelVegDirty"); });
  return pictures;
}

Point gripOf(const Node* picture) {
  const Nodes pictures = shelfPictures();
  const auto takesIt = [&](Point point) {
    const auto first =
        std::ranges::find_if(pictures, [=](const Node* node) { return node->screenBox().contains(point); });
    return first != pictures.end() && *first == picture;
  };
  // Tries points ever further from the centre, never upwards. Both the point and one two steps on
  // must hit this picture, and the one between is returned, which leaves a margin. From centre
  // (100, 400) with reach 3 to the left, it tests x 97 and 95 and returns 96.
  for (float reach = 0; reach < 30; reach += 3) {
    for (const Point way : {Point{0, -1}, Point{-1, 0}, Point{1, 0}, Point{-1, -1}, Point{1, -1}}) {
      const Point point = centreOf(picture) + way * reach;
      if (takesIt(point) && takesIt(point + way * 2)) return point + way;
    }
  }
  throw NotFound();
}

Nodes freshOnBelt() {
  Nodes items = seenNodes("Veg_Move");
  std::erase_if(items, [](const Node* item) { return item->tag() == Node::kNoTag || item->z() > 2; });
  return items;
}

void restockOne(Drive& drive) {
  // Rotten goods go first; fresh ones move only when none can be seen.
  if (const Nodes rotten = seenNodes("Veg_PanelVegDirty"); !rotten.empty()) return takeOffRotten(drive, rotten.front());
  for (const Node* fresh : freshOnBelt()) {
    for (const Node* place : allNodes("Veg_PanelVeg")) {
      // A place that cannot be seen is an empty one, and the tag says which kind it takes.
      if (!isSeen(place) && place->tag() == fresh->tag()) return drive.drag(centreOf(fresh), centreOf(place) + kBelow);
    }
  }
}

// Shelf items keep their kind as their tag until that kind is in the basket.
void shopForOne(Drive& drive) {
  for (const Node* wanted : seenNodes("PanelFruit")) {
    for (const Node* item : shelfPictures()) {
      if (item->tag() != wanted->tag()) continue;
      return drive.drag(gripOf(item), centreOf(anyNode("phase_setview2_basket")) + kBelow);
    }
  }
}

const PlayerOf restocking("Vegetabel_view", untilTheBoard(restockOne));
const PlayerOf shopping("Vegetabel_view2", untilTheBoard(shopForOne));

}  // namespace drive
