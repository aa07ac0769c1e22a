#include <gtest/gtest.h>

#include "Classes/shell/FirstRun.h"
#include "Classes/shell/StoredKeys.h"
#include "Classes/toolkit/Conventions.h"
#include "Classes/toolkit/SkeletonCache.h"

namespace {

// A key of a numbered family is its stem and a number of its range as the game writes it; a named one needs a name.
// The host's keys count too, though only the host writes them.
TEST(StoredKeys, AreTheGamesAndTheHostsAndNoOthers) {
  const int places = kTaskPlaces.size(), wishes = kWishes.size();
  const std::vector<std::pair<std::string, bool>> cases{
      {"Day_Count", true},
      {"Day_Count0", false},
      {"day_count", false},
      {"", false},
      {"AdView", true},  // the host's
      {"isAdLoaded", true},
      {"AdView2", false},
      {"isAdColonyAdAvailable", true},
      {"IndiViewList_X_0", true},
      {numbered("IndiViewList_Y_", places - 1, ""), true},
      {numbered("IndiViewList_X_", places, ""), false},
      {"IndiViewList_X_-1", false},
      {"IndiViewList_X_", false},
      {"IndiViewList_X_01", false},
      {"IndiViewList_X_+1", false},
      {"IndiViewList_X_1 ", false},
      {numbered("IndiViewListNumber_", places - 1, ""), true},
      {numbered("IndiViewListNumber_", places, ""), false},
      {numbered("MainViewListNumber_", wishes - 1, ""), true},
      {numbered("MainViewListNumber_", wishes, ""), false},
      {std::to_string(kFirstSkeletonRecord), true},
      {std::to_string(kFirstSkeletonRecord - 1), false},
      {std::to_string(kSkeletonRecordsEnd - 1), true},
      {std::to_string(kSkeletonRecordsEnd), false},
      {"0" + std::to_string(kFirstSkeletonRecord), false},
      {"+" + std::to_string(kFirstSkeletonRecord), false},
      {"SpineDataFlag_boy.atlas", true},
      {"SpineDataFlag_", false},
      {"SpineDataIndexNumber_boy.atlas", true},
      {"SpineDataIndexNumber_", false},
  };
  for (const auto& [key, stored] : cases) EXPECT_EQ(isStoredKey(key), stored) << '"' << key << '"';
}

}  // namespace
