#include "Classes/shell/FirstRun.h"

#include "Classes/toolkit/Toolkit.h"

namespace {

void storeNumbers(std::string_view stem, std::span<const int> numbers) {
  for (int i = 0; const int number : numbers) settings().store(numbered(stem, i++, ""), number);
}

}  // namespace

void storeFirstRunShuffles() {
  if (settings().getBool("AppFirstTime")) return;
  const auto indicationViewListNumber = shuffled(std::array{0, 1, 2, 3, 4, 5, 6, 7, 8});
  const auto indicationViewList = shuffled(kTaskPlaces);
  const auto MainViewListNumber = shuffled(std::array{1, 2, 3, 4, 5, 6, 7, 8});
  for (int i = 0; const Point place : indicationViewList) {
    settings().store(numbered("IndiViewList_X_", i, ""), place.x);
    settings().store(numbered("IndiViewList_Y_", i++, ""), place.y);
  }
  storeNumbers("IndiViewListNumber_", indicationViewListNumber);
  storeNumbers("MainViewListNumber_", MainViewListNumber);
  // Last, so that a first run which is cut short is made again from the start.
  settings().store("AppFirstTime", true);
}
