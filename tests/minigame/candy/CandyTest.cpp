#include "tests/support/DamagedPack.h"
#include "tests/support/Game.h"
#include "tests/support/Ink.h"
#include "tests/support/Pixels.h"

namespace {

constexpr auto kArranging = "Phase_candyView1";
constexpr auto kScooping = "Phase_candyview2";

Nodes looseCandies() {
  Nodes loose = allNodes("candyview1_");
  std::erase_if(loose, [](const Node* candy) { return candy->tag() == Node::kNoTag || candy->z() < 10; });
  return loose;
}

bool belongsOnTheFullPlate(const Node* candy) {
  return candy->file() == "candyview1_Chocolate_(9).png" || candy->file() == "candyview1_Chocolate_(10).png";
}

// Takes what lies at the point, and carries it below the sign that pulses.
void carryToItsSign(Game& game, Point from) {
  game.down(from);
  for (const Node* sign : seenNodes("candyview1_plate_candy")) {
    if (isBusy(sign)) game.slide(centreOf(sign) - Point{0, 180}, 0.7);
  }
  game.up();
}

TEST(CandyArranging, FollowingTheArrowPlacesACandyEveryTime) {
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    Game game(kArranging, seed);
    game.wait(2);
    for (std::size_t left = 25; left > 0; --left) {
      ASSERT_EQ(looseCandies().size(), left);
      ASSERT_TRUE(game.waitUntil([] { return seenNode("Common_Arrow"); }, 3));
      carryToItsSign(game, centreOf(seenNode("Common_Arrow")) - Point{0, 75});
    }
    EXPECT_TRUE(game.waitUntil(isBoardUp, 3.2));
    EXPECT_EQ(game.timesPlayed("particle 1.mp3"), 25);
    EXPECT_EQ(game.timesPlayed("Thank You For the help.mp3"), 1);
  }
}

TEST(CandyArranging, WhenAllAreHomeNoCandyReachesOverASignBelowIt) {
  Game game(kArranging);
  ASSERT_TRUE(solve(game));
  for (const Node* sign : seenNodes("candyview1_plate_candy")) {
    const Ink signInk(*sign);
    for (const Node* candy : seenNodes("candyview1_")) {
      if (candy->file().starts_with("candyview1_plate") || candy->position().y < sign->position().y) continue;
      SCOPED_TRACE(testing::Message() << candy->file() << " at " << candy->position().x << ", " << candy->position().y);
      EXPECT_FALSE(Ink(*candy).anyIn(sign->screenBox(), [&](Point p) { return signInk.at(p); }));
    }
  }
}

// The candies on the table, signs aside.
Nodes candies() {
  Nodes candies = allNodes("candyview1_");
  std::erase_if(candies, [](const Node* node) { return node->file().starts_with("candyview1_plate"); });
  return candies;
}

desktop::Bitmap::Pixel commonestColour(const desktop::Bitmap& bitmap) {
  std::map<desktop::Bitmap::Pixel, int> counts;
  for (int y = 0; y < bitmap.height; ++y) {
    for (const auto& pixel : bitmap.row(y)) ++counts[pixel];
  }
  return std::ranges::max_element(counts, {}, &std::pair<const desktop::Bitmap::Pixel, int>::second)->first;
}

// What the face of a sign's card encloses. The face is the sign's commonest colour. From the picture's edge the frame
// reaches through every other colour, and the face from the frame through its own; what neither reaches is the icon,
// so an icon that touches the frame counts as frame.
std::vector<bool> enclosedByTheFace(const desktop::Bitmap& bitmap) {
  enum Region : char { kUnreached, kFrame, kFace };
  const desktop::Bitmap::Pixel face = commonestColour(bitmap);
  const int width = bitmap.width, height = bitmap.height;
  std::vector<Region> region(static_cast<std::size_t>(width * height), kUnreached);
  std::vector<int> reached;
  const auto reach = [&](int x, int y, Region from) {
    if (x < 0 || y < 0 || x >= width || y >= height || region[y * width + x] != kUnreached) return;
    const bool isFace = bitmap.row(y)[x] == face;
    if (!isFace && from == kFace) return;
    region[y * width + x] = isFace ? kFace : kFrame;
    reached.push_back(y * width + x);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) reach(x, y, kFrame);
    }
  }
  while (!reached.empty()) {
    const int x = reached.back() % width, y = reached.back() / width;
    reached.pop_back();
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
      reach(x + dx, y + dy, region[y * width + x]);
  }
  std::vector<bool> enclosed;
  for (const Region r : region) enclosed.push_back(r == kUnreached);
  return enclosed;
}

// Where a sign shows its kind of candy, as the sign stands when this is made.
class Icon {
 public:
  explicit Icon(const Node& sign)
      : file(sign.file()),
        scale(sign.scaleX(), sign.scaleY()),
        box(sign.screenBox()),
        ink(sign),
        toScreen(sign.toScreen()),
        inIcon(enclosedByTheFace(ink.bitmap())) {}

  bool at(Point onScreen) const {
    const auto pixel = ink.pixelAt(toScreen.undo(onScreen));
    return pixel && inIcon[pixel->y * ink.bitmap().width + pixel->x];
  }
  // Of all the picture's pixels.
  double share() const { return static_cast<double>(std::ranges::count(inIcon, true)) / std::ssize(inIcon); }

  const std::string file;
  const std::pair<float, float> scale;  // the sign's own
  const Rect box;                       // on the screen

 private:
  Ink ink;
  Transform toScreen;
  std::vector<bool> inIcon;
};

// A loose candy may be dealt to any spot on a plate not its own, and keeps its turn wherever it lies. From none of
// those, nor from its own spot, and no fixed candy from its place, may it cover a sign's icon at any scale the sign
// takes: narrowed as it starts, at the full width that a touch leaves it at, and growing to the peak of the pulse that
// a held candy gives it. The frame around the icon may be touched.
TEST(CandyArranging, NoCandyCoversASignsIconFromAnyPlaceWhereItCanLie) {
  using Spot = std::pair<float, float>;
  Game game(kArranging);
  game.wait(2);
  std::map<Spot, int> plateOf;  // a spot's group, which the candy dealt there carries as its tag
  for (const Node* candy : looseCandies()) plateOf[{candy->position().x, candy->position().y}] = candy->tag();
  ASSERT_EQ(plateOf.size(), 25);
  std::deque<Icon> icons;  // each keeps its pixels where they are
  std::set<std::pair<std::string, Spot>> seen;
  const auto keep = [&](const Node& sign) {
    if (seen.emplace(sign.file(), Spot{sign.scaleX(), sign.scaleY()}).second) icons.emplace_back(sign);
  };
  for (const Node* sign : seenNodes("candyview1_plate_candy")) keep(*sign);
  std::set<std::string> pulsed;
  for (const Node* candy : looseCandies()) {
    if (pulsed.size() == 8) break;
    game.down(centreOf(candy));
    const Nodes busy = [] {
      Nodes signs = seenNodes("candyview1_plate_candy");
      std::erase_if(signs, [](const Node* sign) { return !isBusy(sign); });
      return signs;
    }();
    ASSERT_EQ(busy.size(), 1);
    if (pulsed.emplace(busy.front()->file()).second) {
      for (double held = 0; held < 0.45; held += kFrameSeconds) {  // over a whole beat of the pulse
        keep(*busy.front());
        game.wait(kFrameSeconds);
      }
    }
    game.up();
    game.wait(0.7);
  }
  ASSERT_EQ(pulsed.size(), 8);
  std::set<std::string> narrowed, grown;
  for (const Icon& icon : icons) {
    if (icon.scale.first < icon.scale.second) narrowed.insert(icon.file);
    if (icon.scale.first > 1 && icon.scale.second > 1) grown.insert(icon.file);
  }
  ASSERT_EQ(narrowed.size(), 8);
  ASSERT_EQ(grown.size(), 8);
  for (const Icon& icon : icons) EXPECT_GT(icon.share(), 0.05) << icon.file << " shows no icon inside its frame";
  ASSERT_TRUE(solve(game));
  const Nodes onTable = candies();
  ASSERT_EQ(onTable.size(), 49);
  for (const Node* candy : onTable) {
    std::vector<Point> places{candy->position()};  // a fixed candy's place, or a placed one's own spot
    if (candy->tag() != Node::kNoTag) {
      const int own = plateOf.at({candy->position().x, candy->position().y});
      for (const auto& [spot, plate] : plateOf) {
        if (plate != own) places.push_back({spot.first, spot.second});
      }
    }
    const std::vector<Point> drawn = Ink(*candy).drawnPoints();
    const Rect bounds = boundsOf(drawn);
    const Transform layer = candy->parent()->toScreen();
    for (const Point place : places) {
      const Point shift = layer(place) - layer(candy->position());
      const Rect there{bounds.x + shift.x, bounds.y + shift.y, bounds.width, bounds.height};
      for (const Icon& icon : icons) {
        if (!there.intersects(icon.box)) continue;
        const auto covered = std::ranges::count_if(drawn, [&](Point p) { return icon.at(p + shift); });
        EXPECT_EQ(covered, 0) << candy->file() << " turned " << candy->rotation() << " at " << place.x << ", "
                              << place.y << " covers the icon of " << icon.file << " scaled " << icon.scale.first
                              << " by " << icon.scale.second;
      }
    }
  }
}

// A picture's size is its touch area. A candy drawn much smaller than it looks like a pin on its plate, and a touch
// beside it picks it. Each is drawn across most of its picture, one way or the other.
TEST(CandyArranging, EveryCandyIsDrawnAcrossMostOfItsPicture) {
  Game game(kArranging);
  std::set<std::string> files;
  for (const Node* candy : candies()) files.emplace(candy->file());
  ASSERT_EQ(files.size(), 19);
  for (const std::string& file : files) {
    const Pixels picture = bakedPixels(file);
    const desktop::Bitmap& bitmap = picture.bitmap;
    std::set<int> columns, rows;  // those in which it is drawn
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        if (bitmap.row(y)[x][3] == 0) continue;
        columns.insert(x);
        rows.insert(y);
      }
    }
    const auto share = [](const std::set<int>& drawn, int all) {
      return drawn.empty() ? 0.0 : static_cast<double>(*drawn.rbegin() - *drawn.begin() + 1) / all;
    };
    EXPECT_GE(std::max(share(columns, bitmap.width), share(rows, bitmap.height)), 0.7) << file;
  }
}

// Below the ball, the rows that are only stick: a lollipop on a stub reads as a rattle.
TEST(CandyArranging, ALollipopStandsOnALongStick) {
  for (const std::string_view file : {"candyview1_Lolipop_(16).png", "candyview1_Lolipop_(19).png"}) {
    const Pixels picture = bakedPixels(file);
    std::vector<int> inked;  // how much of each row is drawn, top first, over the rows that are drawn at all
    for (int y = 0; y < picture.bitmap.height; ++y) {
      const auto drawn = std::ranges::count_if(picture.bitmap.row(y), [](const auto& pixel) { return pixel[3] > 127; });
      if (drawn > 0) inked.push_back(static_cast<int>(drawn));
    }
    const int ball = std::ranges::max(inked);
    const auto stick = std::ranges::find_if(inked.rbegin(), inked.rend(), [&](int drawn) { return drawn > ball / 4; });
    EXPECT_GT(stick - inked.rbegin(), 0.3 * inked.size()) << file;
  }
}

TEST(CandyArranging, EveryDealUsesEachSpotOnceAndNoCandyStartsAtHome) {
  const std::array<std::string_view, 8> kGroupOf{"Candy", "Chocolate_([56])", "Chocolate_(9|10)", "Heart",
                                                 "Jelly", "Lolipop_(16)",     "Lolipop_(19)",     "Rabbit"};
  Game game;
  for (int deal = 0; deal < 40; ++deal) {
    game.emptyScene();
    game.open(kArranging);
    game.wait(1.4);
    std::set<std::pair<float, float>> places;
    for (const Node* candy : looseCandies()) {
      places.emplace(candy->position().x, candy->position().y);
      std::string name(candy->file());
      std::string pattern(kGroupOf.at(candy->tag() - 1));
      std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
      EXPECT_THAT(name, Not(testing::ContainsRegex(pattern)));
    }
    EXPECT_EQ(places.size(), 25);
  }
}

TEST(CandyArranging, AFullPlateRefusesButItsCandyNeverHidesAnother) {
  int refused = 0, uncovered = 0;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    Game game(kArranging, seed);
    game.wait(2);
    const Nodes loose = looseCandies();
    for (const Node* waiting : loose) {
      if (!belongsOnTheFullPlate(waiting)) continue;
      const Point rest = waiting->position();
      const bool coversAnother = std::ranges::any_of(
          loose, [&](const Node* other) { return !belongsOnTheFullPlate(other) && other->box().contains(rest); });
      game.down(rest);
      EXPECT_EQ(isBusy(anyNode("candyview1_plate_candy7")), !coversAnother);
      if (!coversAnother) {
        game.move({765, 36});
        EXPECT_THAT(seenTexts(), Contains("full"));
        EXPECT_EQ(waiting->position(), rest);
      }
      game.up();
      game.wait(0.7);
      ++(coversAnother ? uncovered : refused);
    }
    EXPECT_EQ(looseCandies().size(), 25);
  }
  EXPECT_GT(std::min(refused, uncovered), 0);
}

const Node* scoop() { return seenNode("candyview2_dustpan"); }

void scoopAt(Game& game, Point plate) {
  game.down(centreOf(scoop()));
  game.move(plate + Point{70, 60});
  game.up();
  game.wait(1.3);
}

void pour(Game& game) { scoopAt(game, {96, 270}); }

TEST(CandyScooping, FollowingTheFingertipScoopsOnlyWishedCandies) {
  constexpr Point kUpturnedTip{96, -31};
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Game game(kScooping, seed);
    game.wait(2);
    int wanted = 0;
    for (const std::string& count : seenTexts()) wanted += std::stoi(count);
    while (const auto stroke = game.watchDragHint(5)) {
      game.drag(stroke->from + kUpturnedTip, stroke->to + kUpturnedTip);
      ASSERT_GE(--wanted, 0);
    }
    EXPECT_EQ(wanted, 0);
    if (!isBoardUp()) pour(game);
    EXPECT_TRUE(game.waitUntil(isBoardUp, 3));
  }
}

// Also when a damaged install draws the scoop in the hand taller than the screen: then it is centred from top to
// bottom.
TEST(CandyScooping, AScoopLetGoAtAnEdgeStaysInReach) {
  const TemporaryFolder tall;
  copyResized(tall.path, "100 800", [](const auto& name) { return name == "candyview2_dustpanUse.png"; });
  for (const auto& [pack, reach] :
       {std::pair{std::filesystem::path(PELMORA_ASSETS), Rect{70, 70, 884, 628}}, {tall.path, Rect{40, 384, 944, 0}}}) {
    SCOPED_TRACE(pack);
    Game game({.assets = pack});
    game.emptyScene();
    game.open(kScooping);
    game.wait(2);
    for (const Point corner : {Point{0, 0}, Point{0, 768}, Point{1024, 0}}) {
      game.down(centreOf(scoop()));
      game.move(corner);
      game.up();
      game.wait(0.5);
      EXPECT_TRUE(reach.contains(centreOf(scoop())));
    }
  }
}

TEST(CandyScooping, TheScoopCannotBeGrabbedUntilItsPourIsOver) {
  Game game(kScooping);
  game.wait(2);
  game.drag(centreOf(scoop()), {166, 330}, kFrameSeconds);
  game.wait(0.5);
  game.down({111, 300});
  game.slide({700, 600}, 0.3);
  EXPECT_THAT(seenNodes("candyview2_dustpan"), ElementsAre(anyNode("candyview2_dustpanPanel")));
}

TEST(CandyScooping, TheBagClosesAtExactlyTwentyAndOtherwiseHoldsAll) {
  for (const bool pastTwenty : {false, true}) {
    Game game(kScooping);
    game.wait(2);
    Nodes unwished = seenNodes("candyview1_");
    std::erase_if(unwished, [](const Node* candy) {
      return std::ranges::count(seenNodes("candyview1_plate_candy"), candy->tag(), &Node::tag) > 0;
    });
    ASSERT_GT(unwished.size(), 24);
    for (std::size_t taken = 1; taken <= (pastTwenty ? 25 : 20); ++taken) {
      scoopAt(game, centreOf(unwished[taken - 1]) + Point{26, 0});
      if (pastTwenty && taken == 1) pour(game);
    }
    EXPECT_EQ(seenNode("candyview2_Bagclose") == nullptr, pastTwenty);
    EXPECT_TRUE(solve(game));
  }
}

}  // namespace
