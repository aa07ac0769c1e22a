/*
 * Launches the game once to get a settings file, edits that file, then launches again and plays
 * four days by touch. Each edit carries its own change and says whether the second launch should
 * log that the shuffles are out of place. After play the stored places and numbers are read back
 * and compared as sorted lists, so a lost or repeated entry shows whatever order the shuffle
 * dealt.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "Classes/shell/FirstRun.h"
#include "tests/support/Game.h"
#include "tests/support/LoggedLines.h"

namespace {

using nlohmann::json;

json storedIn(const TemporaryFolder& data) { return json::parse(readFile(data.path / Settings::kFileName).value()); }

// A change by hand to the settings file that the first launch leaves.
struct Edit {
  std::string what;
  std::function<void(json&)> change;
  bool outOfPlace;  // so the first run's shuffles are to be made again
};

// The key is captured by copy, as the change runs long after the argument is gone.
Edit removed(const std::string& key) {
  return {key + " removed", [=](json& file) { file.erase(key); }, true};
}

Edit set(const std::string& key, const json& value) {
  return {key + " set to " + value.dump(), [=](json& file) { file[key] = value; }, true};
}

// A value of another type than the game reads there sets the whole file aside, and play starts afresh.
Edit setToAnotherType(const std::string& key, const json& value) {
  Edit edit = set(key, value);
  edit.outOfPlace = false;
  return edit;
}

// Copying X and Y from "1" to "0" leaves place 1 stored twice and place 0 nowhere, though each
// pair alone is still a proper place.
Edit copied(const std::vector<std::string>& keys, std::string_view from, std::string_view to) {
  const auto change = [=](json& file) {
    for (const std::string& key : keys) file[key + std::string(to)] = file[key + std::string(from)];
  };
  return {keys.front() + std::string(from) + " repeated in " + keys.front() + std::string(to), change, true};
}

// As the floor reads it, a whole number is the same place.
Edit asWholeNumber(const std::string& key) {
  // get<int> drops any fraction, so this keeps the place only where the stored coordinate is
  // whole.
  return {key + " as a whole number", [=](json& file) { file[key] = file[key].get<int>(); }, false};
}

// A missing key makes at() throw, so a gap cannot pass for a number.
std::vector<int> sortedNumbers(const json& file, std::string_view stem, int count) {
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(file.at(numbered(stem, i, "")).get<int>());
  std::ranges::sort(numbers);
  return numbers;
}

std::vector<std::pair<float, float>> sortedPlaces(const auto& places) {
  std::vector<std::pair<float, float>> sorted;
  for (const Point place : places) sorted.emplace_back(place.x, place.y);
  std::ranges::sort(sorted);
  return sorted;
}

// From the first launch and an edit of its settings, through days 1 to 4 by touch.
void playTheFirstDaysAfter(const Edit& edit, std::uint32_t seed) {
  const TemporaryFolder data;
  {
    // This game ends with its block, before its file is read and edited.
    Game firstLaunch({.seed = seed, .data = data.path});
    firstLaunch.wait(0.5);
  }
  json file = storedIn(data);
  edit.change(file);
  // The temporary stream closes at the end of this statement, so the whole file is written before
  // the next launch.
  std::ofstream(data.path / Settings::kFileName) << file.dump(1);

  const LoggedLines log;
  {
    Game game({.seed = seed, .data = data.path});
    reachTheFloor(game);
    for (int day = 1; day <= 4; ++day) {
      // A failed ASSERT leaves only this function: the checks below are skipped, but the next edit
      // is still played.
      ASSERT_EQ(settings().getInt("Day_Count"), day);
      ASSERT_TRUE(solve(game)) << "day " << day;
    }
  }
  const auto saysOutOfPlace = [](const std::string& line) { return line.find("out of place") != std::string::npos; };
  // Exactly one line is wanted, so shuffles made again on a later day would fail too.
  EXPECT_EQ(std::ranges::count_if(log.lines, saysOutOfPlace), edit.outOfPlace ? 1 : 0);
  const json stored = storedIn(data);
  std::vector<Point> places;
  for (int i = 0; i < std::ssize(kTaskPlaces); ++i) {
    places.push_back({stored.at(numbered("IndiViewList_X_", i, "")), stored.at(numbered("IndiViewList_Y_", i, ""))});
  }
  EXPECT_EQ(sortedPlaces(places), sortedPlaces(kTaskPlaces));
  EXPECT_THAT(sortedNumbers(stored, "IndiViewListNumber_", 9), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_THAT(sortedNumbers(stored, "MainViewListNumber_", 8), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST(StoredShuffles, OutOfPlaceAreMadeAgainSoThatTheFirstDaysEndThroughTheCloseSign) {
  const std::vector<Edit> edits{
      removed("MainViewListNumber_3"),
      set("MainViewListNumber_3", 99),
      setToAnotherType("MainViewListNumber_5", "x"),
      set("MainViewListNumber_1", -1),
      removed("IndiViewList_X_3"),
      set("IndiViewList_Y_6", 0.5),
      copied({"IndiViewList_X_", "IndiViewList_Y_"}, "1", "0"),
      copied({"IndiViewListNumber_"}, "3", "2"),
      asWholeNumber("IndiViewList_X_4"),
  };
  // Edits get seeds 1 to 9, each used for both of its launches.
  for (std::uint32_t seed = 1; const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    playTheFirstDaysAfter(edit, seed++);
  }
}

}  // namespace
