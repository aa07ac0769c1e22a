#include "Classes/shell/StoredKeys.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "Classes/shell/FirstRun.h"
#include "Classes/toolkit/SkeletonCache.h"

namespace {

enum class Follows { Nothing, Number, Name };

// A key is its stem, then a number from `first` up to `end` or a file name, if it has either.
struct StoredKey {
  std::string_view stem;
  Follows follows = Follows::Nothing;
  int first = 0, end = 0;
};

constexpr std::array kStoredKeys{
    StoredKey{"Day_Count"},
    StoredKey{"First_Install"},
    StoredKey{"AppFirstTime"},
    StoredKey{"IndiViewList_X_", Follows::Number, 0, kTaskPlaces.size()},
    StoredKey{"IndiViewList_Y_", Follows::Number, 0, kTaskPlaces.size()},
    StoredKey{"IndiViewListNumber_", Follows::Number, 0, kPlaceNumbers.size()},
    StoredKey{"MainViewListNumber_", Follows::Number, 0, kWishes.size()},
    StoredKey{"IsLocalAppLanguage"},
    StoredKey{"MyMultiLanguageID"},
    StoredKey{"Scale_Ratio"},
    StoredKey{"AdScaleRatio"},
    StoredKey{"Ad_Gravity_Bottom"},
    StoredKey{"AdView"},      // the host's
    StoredKey{"isAdLoaded"},  // the host's
    StoredKey{"isAdColonyAdAvailable"},
    StoredKey{"SpineDataFlag_", Follows::Name},
    StoredKey{"SpineDataIndexNumber_", Follows::Name},
    StoredKey{"SpineIndex"},
    StoredKey{"SpineResetData"},
    StoredKey{"", Follows::Number, kFirstSkeletonRecord, kSkeletonRecordsEnd},
};

bool follows(const StoredKey& key, std::string_view rest) {
  switch (key.follows) {
    case Follows::Nothing:
      return rest.empty();
    case Follows::Name:
      return !rest.empty();
    case Follows::Number: {
      int number = 0;
      std::from_chars(rest.data(), rest.data() + rest.size(), number);
      return number >= key.first && number < key.end && rest == std::to_string(number);
    }
  }
  return false;
}

}  // namespace

bool isStoredKey(std::string_view key) {
  return std::ranges::any_of(kStoredKeys, [key](const StoredKey& stored) {
    return key.starts_with(stored.stem) && follows(stored, key.substr(stored.stem.size()));
  });
}
