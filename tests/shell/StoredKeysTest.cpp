#include <gtest/gtest.h>

#include "Classes/shell/FirstRun.h"
#include "Classes/shell/StoredKeys.h"
#include "Classes/toolkit/Conventions.h"
#include "Classes/toolkit/SkeletonCache.h"

namespace {

using Type = engine::Settings::Type;

// A key of a numbered family is its stem and a number of its range as the game writes it; a named one needs a name.
// The host's keys count too, though only the host writes them.
TEST(StoredKeys, AreTheGamesAndTheHostsAndNoOthers) {
  const int places = kTaskPlaces.size(), wishes = kWishes.size();
  constexpr auto kNone = std::nullopt;
  const std::vector<std::pair<std::string, std::optional<Type>>> cases{
      {"Day_Count", Type::Int},
      {"Day_Count0", kNone},
      {"day_count", kNone},
      {"", kNone},
      {"AdView", Type::Bool},  // the host's
      {"isAdLoaded", Type::Bool},
      {"AdView2", kNone},
      {"isAdColonyAdAvailable", Type::Bool},
      {"IndiViewList_X_0", Type::Float},
      {numbered("IndiViewList_Y_", places - 1, ""), Type::Float},
      {numbered("IndiViewList_X_", places, ""), kNone},
      {"IndiViewList_X_-1", kNone},
      {"IndiViewList_X_", kNone},
      {"IndiViewList_X_01", kNone},
      {"IndiViewList_X_+1", kNone},
      {"IndiViewList_X_1 ", kNone},
      {numbered("IndiViewListNumber_", places - 1, ""), Type::Int},
      {numbered("IndiViewListNumber_", places, ""), kNone},
      {numbered("MainViewListNumber_", wishes - 1, ""), Type::Int},
      {numbered("MainViewListNumber_", wishes, ""), kNone},
      {std::to_string(kFirstSkeletonRecord), Type::Text},
      {std::to_string(kFirstSkeletonRecord - 1), kNone},
      {std::to_string(kSkeletonRecordsEnd - 1), Type::Text},
      {std::to_string(kSkeletonRecordsEnd), kNone},
      {"0" + std::to_string(kFirstSkeletonRecord), kNone},
      {"+" + std::to_string(kFirstSkeletonRecord), kNone},
      {"SpineDataFlag_boy.atlas", Type::Bool},
      {"SpineDataFlag_", kNone},
      {"SpineDataIndexNumber_boy.atlas", Type::Int},
      {"SpineDataIndexNumber_", kNone},
  };
  for (const auto& [key, type] : cases) EXPECT_EQ(storedType(key), type) << '"' << key << '"';
}

}  // namespace
