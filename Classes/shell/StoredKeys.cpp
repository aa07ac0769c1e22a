/*
 * Checks a settings key against a fixed table and gives the type that belongs to it. storedType
 * walks the table in order; an entry matches when the key starts with its stem and `follows`
 * accepts the rest. A key that the game newly stores has to be entered here, or it comes back as
 * unknown.
 */
#include "Classes/shell/StoredKeys.h"

#include <algorithm>
#include <array>

#include "Classes/shell/FirstRun.h"
#include "Classes/toolkit/SkeletonCache.h"
#include "engine/Files.h"

namespace {

using Type = engine::Settings::Type;

enum class Follows { Nothing, Number, Name };

// A key is its stem, then a number from `first` up to `end` or a file name, if it has either.
struct StoredKey {
  std::string_view stem;
  Type type;
  Follows follows = Follows::Nothing;
  // `end` itself is excluded, and both numbers are read for Follows::Number only.
  int first = 0, end = 0;
};

constexpr std::array kStoredKeys{
    StoredKey{"Day_Count", Type::Int},
    StoredKey{"First_Install", Type::Bool},
    StoredKey{"AppFirstTime", Type::Bool},
    StoredKey{"IndiViewList_X_", Type::Float, Follows::Number, 0, kTaskPlaces.size()},
    StoredKey{"IndiViewList_Y_", Type::Float, Follows::Number, 0, kTaskPlaces.size()},
    StoredKey{"IndiViewListNumber_", Type::Int, Follows::Number, 0, kPlaceNumbers.size()},
    StoredKey{"MainViewListNumber_", Type::Int, Follows::Number, 0, kWishes.size()},
    StoredKey{"IsLocalAppLanguage", Type::Bool},
    StoredKey{"MyMultiLanguageID", Type::Int},
    StoredKey{"Scale_Ratio", Type::Float},
    StoredKey{"AdScaleRatio", Type::Float},
    StoredKey{"Ad_Gravity_Bottom", Type::Bool},
    StoredKey{"AdView", Type::Bool},      // the host's
    StoredKey{"isAdLoaded", Type::Bool},  // the host's
    StoredKey{"isAdColonyAdAvailable", Type::Bool},
    StoredKey{"SpineDataFlag_", Type::Bool, Follows::Name},
    StoredKey{"SpineDataIndexNumber_", Type::Int, Follows::Name},
    StoredKey{"SpineIndex", Type::Int},
    StoredKey{"SpineResetData", Type::Int},
    StoredKey{"", Type::Text, Follows::Number, kFirstSkeletonRecord, kSkeletonRecordsEnd},  // the atlas of a record
};

// With nothing to follow, a longer key is refused: "Day_Count2" leaves "2" and does not pass as
// "Day_Count". A name needs at least one character.
bool follows(const StoredKey& key, std::string_view rest) {
  switch (key.follows) {
    case Follows::Nothing:
      return rest.empty();
    case Follows::Name:
      return !rest.empty();
    case Follows::Number: {
      const auto number = engine::numberAsWritten(rest);
      return number && *number >= key.first && *number < key.end;
    }
  }
  // For a value outside the three enumerators, which matches nothing.
  return false;
}

}  // namespace

std::optional<engine::Settings::Type> storedType(std::string_view key) {
  const auto found = std::ranges::find_if(kStoredKeys, [key](const StoredKey& stored) {
    // A stem that fits with a wrong rest does not end the search; the later entries are still
    // tried.
    return key.starts_with(stored.stem) && follows(stored, key.substr(stored.stem.size()));
  });
  return found == kStoredKeys.end() ? std::nullopt : std::optional(found->type);
}
