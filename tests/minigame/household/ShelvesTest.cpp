#include "tests/support/Game.h"

namespace {

// The goods on the shelves, in drawing order: neither outlines nor the larger copies that are dragged.
Nodes shelfGoods() {
  Nodes goods = seenNodes("setview1_");
  std::erase_if(
      goods, [](const Node* node) { return node->file().ends_with("shadow.png") || node->file().ends_with("1.png"); });
  return goods;
}

std::string describe(const Node* node) { return testing::PrintToString(centreOf(node)).insert(0, node->file()); }

// What has left the shelves since `before`.
std::vector<std::string> liftedSince(const Nodes& before) {
  std::vector<std::string> lifted;
  for (const Node* good : before) {
    if (!isSeen(good)) lifted.push_back(describe(good));
  }
  return lifted;
}

// A point of the good that none of `others` covers, nearest its centre.
std::optional<Point> uncoveredPoint(const Node* good, const Nodes& others) {
  const Rect box = good->screenBox();
  std::optional<Point> best;
  for (float dx = 0; dx <= box.width / 2; dx += 2) {
    for (float dy = 0; dy <= box.height / 2; dy += 2) {
      for (const Point point : {box.centre() + Point{dx, dy}, box.centre() - Point{dx, dy}}) {
        const bool covered =
            std::ranges::any_of(others, [&](const Node* other) { return other->screenBox().contains(point); });
        if (!covered && (!best || distance(point, box.centre()) < distance(*best, box.centre()))) best = point;
      }
    }
  }
  return best;
}

struct Scene {
  std::string_view name;
  bool frontmostWins;  // of goods that overlap; else the one behind
};

// Pressed where it is drawn, a good of the shelves lifts, and none of its neighbours.
TEST(HouseholdShelves, AGoodLiftsWhereItIsDrawn) {
  for (const Scene scene : {Scene{"Phase_setview1", true}, Scene{"Phase_setview2", false}}) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
      SCOPED_TRACE(testing::Message() << scene.name << ", seed " << seed);
      Game game(scene.name, seed);
      game.wait(3.1);
      ASSERT_TRUE(game.waitUntil([] { return !seenNode("setview2_animpopup"); }, 11));  // the pairs' first cartoon
      const Nodes before = shelfGoods();
      ASSERT_GE(before.size(), 30u);
      std::size_t pressed = 0;
      for (std::size_t i = 0; i < before.size(); ++i) {
        const Node* good = before[i];
        Nodes others(before.begin() + i + 1, before.end());
        if (!scene.frontmostWins) others.insert(others.end(), before.begin(), before.begin() + i);
        const auto point = uncoveredPoint(good, others);
        if (!point) continue;
        ++pressed;
        const Point finger = *point + Point{0, 4};
        game.down(*point);
        game.move(finger);
        EXPECT_THAT(liftedSince(before), ElementsAre(describe(good)))
            << "pressed at " << testing::PrintToString(*point);
        const std::string copy = std::string(good->file().substr(0, good->file().size() - 4)) + "1.png";
        EXPECT_TRUE(std::ranges::any_of(seenNodes(copy), [&](const Node* held) {
          return std::abs(centreOf(held).x - finger.x) < 1 && centreOf(held).y > finger.y;
        })) << copy;
        game.up();
        game.wait(0.35);
      }
      EXPECT_GE(pressed, 30u);  // most show a part of their own
    }
  }
}

}  // namespace
