/*
 * Plays 32 days in a row and checks that each leaves no sound looping, that as many mini-games
 * were completed as the table holds, and that node and heap peaks stay level. The other tests
 * record the settings file after each write, then start a new game from each recorded file and
 * expect a playable day.
 */
#include <malloc.h>

#include <fstream>

#include "Classes/floor/MiniGameTable.h"
#include "tests/support/Game.h"

namespace {

TEST(AMonth, IsPlayedThroughEveryMiniGameWithNothingLeftOverFromDayToDay) {
  constexpr int kDays = 32;
  Game game;
  reachTheFloor(game);
  std::set<std::string> won;
  int depth = 1;
  game.afterFrame = [&] {
    // The exchange stores the new depth and yields that of the frame before, so this is true just
    // on the frame where the depth fell.
    if (director().depth() < std::exchange(depth, director().depth())) {
      EXPECT_THAT(game.looping(), IsEmpty()) << "back on the floor on day " << settings().getInt("Day_Count");
    }
    if (depth > 1 && isBoardUp()) won.insert(game.sceneName());
  };

  std::vector<std::size_t> nodes, heap;
  for (int day = 1; day <= kDays; ++day) {
    SCOPED_TRACE(day);
    // Day 32 expects 31 % 31 + 1 = 1, so the run includes the turn of the month.
    ASSERT_EQ(settings().getInt("Day_Count"), (day - 1) % 31 + 1);
    ASSERT_TRUE(solve(game));
    EXPECT_THAT(game.looping(), IsEmpty());
    game.takePlayed();
    // Assigning fresh vectors gives back their storage, which clear() would keep, so the
    // recordings do not add to the heap measured below.
    game.sounds = std::vector<std::string>();
    game.host.calls = std::vector<RecordingHost::Call>();
    nodes.push_back(game.scene().flattened().size());
    heap.push_back(mallinfo2().uordblks + mallinfo2().hblkhd);  // a large block may lie on the heap or be mapped
  }
  EXPECT_EQ(won.size(), miniGames().size()) << testing::PrintToString(won);

  // Days differ a little, and each picture is remembered from its first use: so the halves of the month are compared.
  const auto most = [](std::span<const std::size_t> days) { return std::ranges::max(days); };
  EXPECT_LE(most(std::span(nodes).last(kDays / 2)), most(std::span(nodes).first(kDays / 2)) + 2);
  EXPECT_LE(most(std::span(heap).last(kDays / 2)), most(std::span(heap).first(kDays / 2)) + 100'000)
      << testing::PrintToString(heap);
}

// The settings file as it stood after each write.
struct Snapshots {
  void record() {
    settings().onStored = [this](const std::string& key) {
      files.emplace_back(key, readFile(director().platform.dataFolder.path() / Settings::kFileName).value());
    };
  }
  std::vector<std::pair<std::string, std::string>> files;
};

void expectADayFromEach(const Snapshots& snapshots, std::set<int> days) {
  for (std::uint32_t seed = 100; const auto& [key, file] : snapshots.files) {
    SCOPED_TRACE("cut off after " + key);
    const TemporaryFolder data;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game launches.
    std::ofstream(data.path / Settings::kFileName) << file;
    Game game({.seed = ++seed, .data = data.path});
    reachTheFloor(game);
    EXPECT_THAT(days, Contains(settings().getInt("Day_Count")));
    EXPECT_TRUE(solve(game));
  }
}

TEST(AFlatBattery, AtAnyWriteOfTheFirstLaunchStillLeavesADayToPlay) {
  Snapshots snapshots;
  {
    // Recording has to start before the launch, or the launch's own writes would be missed.
    Game game({.beforeLaunch = [&] { snapshots.record(); }});
    reachTheFloor(game);
  }
  ASSERT_GT(snapshots.files.size(), 50);
  expectADayFromEach(snapshots, {1});
}

TEST(AFlatBattery, AtAnyWriteOfADayChangeLeavesTheOldDayOrTheNew) {
  for (const auto& [today, tomorrow] : {std::pair{3, 4}, {31, 1}}) {
    Snapshots snapshots;
    {
      Game game;
      // Stored before recording starts, so this write is not among the snapshots.
      settings().store("Day_Count", today);
      reachTheFloor(game);
      snapshots.record();
      ASSERT_TRUE(solve(game));
    }
    ASSERT_THAT(snapshots.files, Contains(testing::Key("Day_Count")));
    expectADayFromEach(snapshots, {today, tomorrow});
  }
}

}  // namespace
