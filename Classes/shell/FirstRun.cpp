/*
 * Shuffles three fixed lists into the settings, and on later calls checks that what is stored can
 * still be used. Values are read as optionals, so a missing key shows as an empty entry and fails
 * the comparison with the constants. One unsound list is enough for all three to be shuffled and
 * stored anew.
 */
#include "Classes/shell/FirstRun.h"

#include <optional>

#include "Classes/toolkit/Toolkit.h"
#include "engine/Log.h"

namespace {

template <class Value>
using Stored = std::vector<std::optional<Value>>;

Stored<Point> storedPlaces() {
  Stored<Point> places;
  for (int i = 0; i < std::ssize(kTaskPlaces); ++i) {
    const auto x = settings().find<float>(numbered("IndiViewList_X_", i, ""));
    const auto y = settings().find<float>(numbered("IndiViewList_Y_", i, ""));
    // A place with only one coordinate stored counts as missing.
    places.push_back(x && y ? std::optional(Point{*x, *y}) : std::nullopt);
  }
  return places;
}

Stored<int> storedNumbers(std::string_view stem, std::ptrdiff_t count) {
  Stored<int> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(settings().find<int>(numbered(stem, i, "")));
  return numbers;
}

template <class Value, std::size_t count>
bool holdsEachOnce(const Stored<Value>& stored, const std::array<Value, count>& values) {
  // Order is free, but each value must occur once: for kWishes, 8, 1, 2, 3, 4, 5, 6, 7 passes,
  // while 1, 1, 3, 4, 5, 6, 7, 8 fails for want of the 2.
  return std::ranges::is_permutation(stored, values, {}, {}, [](Value value) { return std::optional(value); });
}

// The keys of the first list that is not sound, or nothing.
std::string_view unsoundList() {
  if (!holdsEachOnce(storedPlaces(), kTaskPlaces)) return "IndiViewList_X_ and IndiViewList_Y_";
  if (!holdsEachOnce(storedNumbers("IndiViewListNumber_", std::ssize(kPlaceNumbers)), kPlaceNumbers)) {
    return "IndiViewListNumber_";
  }
  if (!holdsEachOnce(storedNumbers("MainViewListNumber_", std::ssize(kWishes)), kWishes)) return "MainViewListNumber_";
  return {};
}

void storeNumbers(std::string_view stem, std::span<const int> numbers) {
  for (int i = 0; const int number : numbers) settings().store(numbered(stem, i++, ""), number);
}

}  // namespace

void storeFirstRunShuffles() {
  const bool made = settings().getBool("AppFirstTime");
  if (made) {
    const std::string_view unsound = unsoundList();
    if (unsound.empty()) return;
    engine::log("game", "the stored " + std::string(unsound) +
                            " values are missing or out of place, so the first run's shuffles are made again");
  }
  const auto indicationViewListNumber = shuffled(kPlaceNumbers);
  const auto indicationViewList = shuffled(kTaskPlaces);
  const auto MainViewListNumber = shuffled(kWishes);
  for (int i = 0; const Point place : indicationViewList) {
    settings().store(numbered("IndiViewList_X_", i, ""), place.x);
    // The index rises only here, so both coordinates of a place share one number.
    settings().store(numbered("IndiViewList_Y_", i++, ""), place.y);
  }
  storeNumbers("IndiViewListNumber_", indicationViewListNumber);
  storeNumbers("MainViewListNumber_", MainViewListNumber);
  // Last, so that a first run which is cut short is made again from the start.
  settings().store("AppFirstTime", true);
}
