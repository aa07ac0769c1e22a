/*
 * Launches the game for a test, on the baked assets unless the test names a folder, and reads back
 * what it did. Both constructors go through withAssets, since the base, Drive, is built from the
 * launch before either body runs. What was played or looped is read as it stands, while the hint
 * methods let the game run through waitUntil and watch the hand.
 */
#include "tests/support/Game.h"

#include <sstream>

#include "tools/drive/Commands.h"

namespace {

Launch withAssets(Launch launch) {
  if (launch.assets.empty()) launch.assets = PELMORA_ASSETS;
  return launch;
}

}  // namespace

Game::Game(Launch launch) : Drive(withAssets(std::move(launch))) {}

Game::Game(std::string_view sceneClass, std::uint32_t seed) : Game(Launch{.seed = seed}) {
  emptyScene();
  open(sceneClass);
}

Game::~Game() {
  if (!mayMissFiles) {
    EXPECT_THAT(assets().missing(), IsEmpty());
  }
}

Layer& Game::emptyScene() {
  auto empty = std::make_unique<Scene>("Empty");
  // Taken before the move, after which `empty` holds nothing.
  Layer& layer = *empty->add<Layer>();
  director().replace(std::move(empty));
  director().settle();
  return layer;
}

int Game::timesPlayed(std::string_view sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }

std::vector<std::string> Game::hostMethods() const {
  std::vector<std::string> methods;
  for (const auto& call : host.calls) methods.push_back(call.method);
  return methods;
}

std::vector<std::string> Game::looping() const {
  std::vector<std::string> files;
  for (const auto& [id, file] : audio().looping()) files.push_back(file);
  return files;
}

void Game::replay(const std::string& lines) {
  std::istringstream stream(lines);
  // std::ws skips blank lines and indentation, so an indented raw string can be replayed as it is
  // written.
  for (std::string line; std::getline(stream >> std::ws, line);) {
    ASSERT_THAT(execute(*this, line), testing::StartsWith(R"({"ok":true)")) << line;
  }
}

std::optional<Game::Stroke> Game::watchDragHint(double patience) {
  const Node* hand = nullptr;
  if (!waitUntil([&] { return (hand = seenNode("Common_Indication_Hand.png")) != nullptr; }, patience)) return {};
  const auto shownPoint = [&] { return onScreenBeside(hand, hand->position() - HintAnimation::kHandOffset); };
  Stroke stroke;
  const auto strokeEnds = [&] {
    // Overwritten at each look while the hand shows, so the last point seen before it hides is the
    // end.
    if (hand->isVisible()) stroke.to = shownPoint();
    return !hand->isVisible();
  };
  if (!waitUntil(strokeEnds, patience)) return {};
  stroke.from = shownPoint();  // hidden, it waits at the start
  return stroke;
}

bool Game::followDragHint(double patience) {
  const auto stroke = watchDragHint(patience);
  if (stroke) drag(stroke->from, stroke->to, 1);
  return stroke.has_value();
}

void reachTheFloor(Game& game) {
  ASSERT_TRUE(solve(game));
  ASSERT_TRUE(game.waitUntil([] { return anyNode("level_Background"); }, 10));
}
