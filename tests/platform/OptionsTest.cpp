/*
 * Checks two decisions of the desktop options: which folder keeps the player's progress, and which
 * asset folders are accepted. Both tests run through a table of cases, and the second one turns
 * the exception from parseOptions into text so that acceptance and refusal compare alike.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/desktop/Options.h"
#include "tools/drive/Drive.h"

namespace {

namespace fs = std::filesystem;

TEST(Options, ProgressIsKeptWhereTheXdgRulesSay) {
  struct Case {
    std::string_view dataHome, home, accountHome, folder;
  };
  // The first absolute path wins, in the order data home, home, account home; the last two get
  // .local/share added. With none absolute, the result is empty.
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

// What parsing `--assets folder` refuses with, or empty if it takes the folder.
std::string refusal(const fs::path& folder) {
  // parseOptions takes pointers to mutable characters, so both strings are local variables that
  // outlive the call.
  std::string option = "--assets", value = folder.string();
  std::array words{option.data(), value.data()};
  try {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(desktop::parseOptions(words, {}).assets, folder);
    return "";
  } catch (const std::runtime_error& error) {
    return error.what();
  }
}

TEST(Options, AnAssetFolderWithoutTheBakedAssetsIsRefusedByName) {
  const drive::TemporaryFolder empty, others, damaged;
  // A pack that has lost its text table is damaged, not foreign: it opens.
  fs::copy(fs::path(PELMORA_ASSETS) / "Default.png", damaged.path);
  std::ofstream(others.path / "notes.txt") << "shopping list";
  std::ofstream(others.path / "holiday.jpg") << "\xff\xd8\xff";
  // One of the two files is enough for a folder to be accepted, as the damaged folder shows with
  // Default.png alone.
  const auto unbaked = [](const fs::path& folder) {
    return "no baked assets in " + folder.string() + ": it holds neither MultiLanguage.plist nor Default.png";
  };
  // A folder that does not exist gets a message of its own, apart from one that exists without the
  // assets.
  const struct {
    fs::path folder;
    std::string refusal;
  } cases[]{
      {empty.path, unbaked(empty.path)},
      {others.path, unbaked(others.path)},
      {PELMORA_SOURCE_ASSETS, unbaked(PELMORA_SOURCE_ASSETS)},
      {empty.path / "nowhere", "no asset folder at " + (empty.path / "nowhere").string()},
      {damaged.path, ""},
      {PELMORA_ASSETS, ""},
  };
  for (const auto& [folder, expected] : cases) {
    SCOPED_TRACE(folder);
    EXPECT_EQ(refusal(folder), expected);
  }
}

}  // namespace
