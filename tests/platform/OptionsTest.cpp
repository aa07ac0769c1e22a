#include <gtest/gtest.h>

#include "platform/desktop/Options.h"

namespace {

TEST(Options, ProgressIsKeptWhereTheXdgRulesSay) {
  struct Case {
    std::string_view dataHome, home, accountHome, folder;
  };
  constexpr std::array kCases{
      Case{"/data", "/home/ann", "/home/bob", "/data/pelmora"},
      Case{"", "/home/ann", "/home/bob", "/home/ann/.local/share/pelmora"},
      Case{"data", "/home/ann", "/home/bob", "/home/ann/.local/share/pelmora"},  // a relative one is ignored
      Case{"", "", "/home/bob", "/home/bob/.local/share/pelmora"},
      Case{"data", "home", "/home/bob", "/home/bob/.local/share/pelmora"},
      Case{"", "", "", ""},
      Case{"data", "home", "home", ""},
  };
  for (const Case& place : kCases) {
    SCOPED_TRACE(std::string(place.dataHome) + ", " + std::string(place.home) + ", " + std::string(place.accountHome));
    EXPECT_EQ(desktop::defaultDataFolder(place.dataHome, place.home, place.accountHome), place.folder);
  }
}

}  // namespace
