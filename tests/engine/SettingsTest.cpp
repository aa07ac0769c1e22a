#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "Classes/shell/HostCallbacks.h"
#include "Classes/shell/StoredKeys.h"
#include "tests/support/Game.h"
#include "tests/support/LoggedLines.h"
#include "tests/support/Sandbox.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A run in a process of its own that holds the folder until it is killed, at the latest when this ends.
class Holder {
 public:
  explicit Holder(const fs::path& folder, bool asAnOrdinaryUser = false) {
    int ready[2];
    if (pipe(ready) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
    process_ = aProcess();
    if (process_ == 0) holdUntilKilled(folder, asAnOrdinaryUser, ready[1]);
    close(ready[1]);  // so that a holder that ends without a word ends the read, which a test then sees
    char word = 0;
    waits_ = read(ready[0], &word, 1) == 1;
    close(ready[0]);
  }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;
  ~Holder() { kill(); }

  // Whether it has taken the folder, held or not, and waits.
  bool waits() const { return waits_; }
  void kill() {
    if (process_ <= 0) return;
    ::kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    process_ = 0;
  }

 private:
  [[noreturn]] static void holdUntilKilled(const fs::path& folder, bool asAnOrdinaryUser, int ready) {
    try {
      if (!asAnOrdinaryUser || becomeOrdinary()) {
        const DataFolder taken(folder, gameData());
        if (write(ready, "!", 1) == 1) pause();
      }
    } catch (...) {
    }
    _exit(kNoAnswer);
  }

  pid_t process_ = 0;
  bool waits_ = false;
};

// 0 if the folder is held elsewhere, 1 if this process can take it too.
int takenToo(const fs::path& folder) {
  try {
    const DataFolder taken(folder, gameData());
    return 1;
  } catch (const DataFolder::InUse&) {
    return 0;
  }
}

TEST(DataFolder, DraftsThatKilledRunsLeftAreRemovedWhenItIsTaken) {
  const TemporaryFolder folder;
  const std::string draft = std::string(Settings::kFileName) + ".new";
  const pid_t ended = anEndedProcess();
  constexpr pid_t kFirstProcess = 1;
  const std::array<std::pair<std::string, bool>, 11> besides{{
      {std::string(Settings::kFileName), true},
      {draft + std::to_string(ended), false},
      {draft + "0" + std::to_string(ended), true},    // a number as the game never writes it
      {draft + std::to_string(getppid()), true},      // another copy of the game, in the midst of its write
      {draft + std::to_string(kFirstProcess), true},  // a copy that runs under another user
      {draft + "er", true},
      {draft + std::to_string(ended) + ".bak", true},
      {"Image_Save.png.new" + std::to_string(ended), false},
      // The user's own files, in a folder that was chosen with --data.
      {"other.json.new" + std::to_string(ended), true},
      {"budget.new2024", true},
      {".new" + std::to_string(ended), true},
  }};
  for (const auto& [name, kept] : besides) writeFile(folder.path / name, R"({"day": 9})");
  fs::permissions(folder.path, fs::perms::all);

  // Taken by this user, and again by an ordinary one, for whom the copies above run under another user.
  { const DataFolder taken(folder.path, gameData()); }
  EXPECT_EQ(inAnOrdinaryProcess([&] {
              const DataFolder taken(folder.path, gameData());
              return 0;
            }),
            0);
  for (const auto& [name, kept] : besides) EXPECT_EQ(fs::exists(folder.path / name), kept) << name;
}

// Anything else would leave drafts that the rule above does not remove.
TEST(DataFolder, OnlyTheGamesOwnFilesAreWrittenWhole) {
  const TemporaryFolder folder;
  const LoggedLines log;
  EXPECT_FALSE(writeWhole(folder.path / "budget", "mine", gameData().files));
  EXPECT_TRUE(writeWhole(folder.path / Settings::kFileName, "{}", gameData().files));
  EXPECT_EQ(contentsOf(folder.path), (std::map<fs::path, std::string>{{Settings::kFileName, "{}"}}));
  EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("budget is not one of the game's own files")));
}

// Two copies on one folder would each write their own settings over the other's.
TEST(DataFolder, OneRunAtATimeHoldsItUntilItEndsHoweverItEnds) {
  const TemporaryFolder data, other;
  const auto heldElsewhere = [&] { return inAChildProcess([&] { return takenToo(data.path); }); };
  std::optional<Game> game;
  game.emplace(Launch{.data = data.path});
  // What a run that took the folder would set aside and remove.
  writeFile(data.path / Settings::kFileName, "damaged");
  writeFile(data.path / (std::string(Settings::kFileName) + ".new" + std::to_string(anEndedProcess())), "half");
  const auto held = contentsOf(data.path);
  EXPECT_THROW(DataFolder(data.path, gameData()), DataFolder::InUse);
  EXPECT_EQ(heldElsewhere(), 0);
  EXPECT_EQ(contentsOf(data.path), held) << "the second run writes nothing";
  EXPECT_NO_THROW(DataFolder(other.path, gameData())) << "another folder is free";
  game.reset();
  EXPECT_NO_THROW(DataFolder(data.path, gameData()));

  // A run that is killed lets go of the folder.
  Holder holder(data.path);
  ASSERT_TRUE(holder.waits());
  EXPECT_EQ(heldElsewhere(), 0);
  holder.kill();
  EXPECT_NO_THROW(DataFolder(data.path, gameData()));
}

// In a folder that two accounts share, the lock file is the first one's and the second may only read it.
TEST(DataFolder, ALockFileThatMayOnlyBeReadHoldsItAsWell) {
  const TemporaryFolder data;
  fs::permissions(data.path, fs::perms::all);
  const fs::path lock = data.path / DataFolder::kLockName;
  writeFile(lock, "");
  // May be read by all and written by none, so that where the tests do not run as root its owner may not either.
  fs::permissions(lock, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const Holder holder(data.path, true);
  ASSERT_TRUE(holder.waits());
  EXPECT_EQ(inAnOrdinaryProcess([&] { return takenToo(data.path); }), 0);
}

TEST(Settings, AFileThatCannotBeReadIsLeftAsItIsAndPlayGoesOnWithoutIt) {
  constexpr std::string_view kSound = R"({"Day_Count": 7})";
  for (const bool folderInPlace : {true, false}) {
    SCOPED_TRACE(folderInPlace ? "a folder in the file's place" : "a file that may not be read");
    const TemporaryFolder data;
    fs::permissions(data.path, fs::perms::all);
    const fs::path file = data.path / Settings::kFileName;
    if (folderInPlace) {
      fs::create_directory(file);
      writeFile(file / "inside", kSound);
    } else {
      writeFile(file, kSound);
    }
    const auto before = contentsOf(data.path);
    if (!folderInPlace) fs::permissions(file, fs::perms::none);

    enum Fault { kReadSomething = 1, kForgot = 2, kNotOneLine = 4 };
    const int faults = inAnOrdinaryProcess([&] {
      const LoggedLines log;
      Settings settings(data.path);
      int found = settings.getInt("Day_Count") == 0 ? 0 : kReadSomething;
      for (const int day : {1, 2}) settings.store("Day_Count", day);
      if (settings.getInt("Day_Count") != 2) found |= kForgot;
      if (log.lines.size() != 1 || !log.lines[0].starts_with("cannot read")) found |= kNotOneLine;
      return found;
    });
    fs::permissions(file, fs::perms::owner_all);
    EXPECT_EQ(faults, 0);
    EXPECT_EQ(contentsOf(data.path), before);
  }
}

// The game's own keys, with other keys beside them, on one line and with the last of them padded to `size` bytes.
std::string onOneLine(json keys, int others, const std::string& padded, std::size_t size) {
  for (int i = 0; i < others; ++i) keys[numbered("o", i, "")] = 1;
  keys[padded] = "";
  const std::size_t unpadded = keys.dump().size();
  keys[padded] = std::string(size - unpadded, 'x');
  return keys.dump();
}

// However large the file that the game reads, what it writes back is read again: the next start is on the next day.
TEST(Settings, ADayReachedOverAFileOfAnySizeThatIsReadIsThereOnTheNextStart) {
  constexpr auto kLargest = Settings::kLargestFile;
  const json day5 = {{"Day_Count", 5}, {"First_Install", true}};
  const struct {
    const char* what;
    std::string file;
    bool othersKept;
  } cases[] = {
      {"small, with another's key", onOneLine(day5, 1, "pad", 100), true},
      {"just under the largest, mostly other keys", onOneLine(day5, 60000, "pad", kLargest - 10), false},
      {"of the largest size", onOneLine(day5, 60000, "pad", kLargest), false},
      {"that keeps within the largest only on one line", onOneLine(day5, 10000, "pad", kLargest - 10000), true},
      {"with a record of the game's own that names an atlas of a megabyte",
       onOneLine({{"Day_Count", 5}, {"First_Install", true}, {"SpineResetData", 1001}}, 2, "1000", kLargest), false},
  };
  for (const auto& [what, file, othersKept] : cases) {
    SCOPED_TRACE(what);
    const TemporaryFolder data;
    writeFile(data.path / Settings::kFileName, file);
    ASSERT_LE(file.size(), kLargest);
    const LoggedLines log;
    {
      Game game({.data = data.path});
      game.open("SunMoonView");
      game.wait(1);
    }
    const std::string written = readFile(data.path / Settings::kFileName).value();
    EXPECT_LE(written.size(), kLargest);
    const Game next({.data = data.path});
    EXPECT_EQ(settings().getInt("Day_Count"), 6);
    EXPECT_EQ(settings().find<int>("o0").has_value(), othersKept);
    EXPECT_FALSE(fs::exists(data.path / (std::string(Settings::kFileName) + ".damaged")));
    const auto dropsTheirs = [](const std::string& line) { return line.find("does not use") != std::string::npos; };
    EXPECT_EQ(std::ranges::count_if(log.lines, dropsTheirs), othersKept ? 0 : 1);
  }
}

// A file written by another version of the game or by hand keeps its day, and what else the store can hold, whatever
// the keys that the game does not use hold. It is set aside only if it is no JSON object, or if a key that the game
// uses holds what the game cannot read: null, a list, an object, a number beyond its types, or bytes that are not
// UTF-8.
TEST(Settings, AFileKeepsItsDayOverAnythingUnderAKeyThatTheGameDoesNotUse) {
  const std::string day7 = R"({"Day_Count":7,"First_Install":true,"Theirs":"kept",)";
  enum Logged { kNothing, kDropped, kSetAside };
  const struct {
    const char* what;
    std::string file;
    Logged logged;
  } cases[] = {
      {"null under another's key", R"({"Day_Count":7,"First_Install":true,"AdView2":null})", kDropped},
      {"a list under another's key", day7 + R"("Other":[1,2]})", kDropped},
      {"an object under another's key", day7 + R"("Other":{"a":1}})", kDropped},
      {"a number beyond the store's types under another's key", day7 + R"("Other":1e99})", kDropped},
      {"bytes that are not UTF-8 in another's value", day7 + "\"Other\":\"caf\xe9\"}", kDropped},
      {"bytes that are not UTF-8 in another's key", day7 + "\"Oth\xe9r\":1}", kDropped},
      {"a list nested deeply under another's key",
       day7 + R"("Other":)" + std::string(400000, '[') + std::string(400000, ']') + "}", kDropped},
      {"another's keys of plain values", day7 + R"("Other":2})", kNothing},
      {"a key of the game's own of another plain type, read as false", day7 + R"("AdView":"yes"})", kNothing},
      {"null under a key of the game's own", day7 + R"("AdView":null})", kSetAside},
      {"the day as a list", R"({"Day_Count":[7],"First_Install":true,"Theirs":"kept"})", kSetAside},
      {"bytes that are not UTF-8 in a value of the game's own", day7 + "\"1000\":\"boy\xe9.atlas\"}", kSetAside},
      {"bytes that are not UTF-8 in a key of the game's own", day7 + "\"SpineDataFlag_\xe9\":true}", kSetAside},
      {"bytes that are not UTF-8 outside any text", day7 + R"("Other":2})" + "\xe9", kSetAside},
      {"no object", "[" + day7 + R"("Other":2}])", kSetAside},
      {"no JSON", day7, kSetAside},
  };
  for (const auto& [what, text, logged] : cases) {
    SCOPED_TRACE(what);
    const TemporaryFolder data;
    const fs::path file = data.path / Settings::kFileName, aside = file.string() + ".damaged";
    ASSERT_LE(text.size(), Settings::kLargestFile);
    writeFile(file, text);
    std::vector<std::string> lines;
    {
      const LoggedLines log;
      const Game game({.data = data.path});
      std::ranges::copy_if(log.lines, std::back_inserter(lines),
                           [&](const std::string& line) { return line.starts_with(file.string()); });
    }
    const std::vector<std::string> expected[] = {
        {},
        {file.string() +
         " holds 1 keys that the game does not use with values that it cannot keep, so they are dropped"},
        {file.string() + " is damaged; it is kept as " + aside.string()},
    };
    EXPECT_EQ(lines, expected[logged]);
    const Game next({.data = data.path});
    const bool kept = logged != kSetAside;
    EXPECT_EQ(settings().getInt("Day_Count"), kept ? 7 : 1);
    EXPECT_EQ(settings().getString("Theirs"), kept && text.find("Theirs") != text.npos ? "kept" : "");
    EXPECT_EQ(settings().find<int>("Other").has_value(), logged == kNothing && text.find("Other") != text.npos);
    EXPECT_EQ(fs::exists(aside), !kept);
  }
}

// The key "n", numbers, and texts of a kilobyte: on one line as the store writes them, `over` bytes more than the
// largest file.
json nearlyTheLargestFile(std::ptrdiff_t over) {
  json keys = {{"n", 1}};
  for (int i = 0; i < 600; ++i) keys[numbered("f", i, "")] = 9e9;
  for (std::size_t i = 0, size = keys.dump().size(); size < Settings::kLargestFile - 1000; ++i) {
    const std::string key = numbered("p", static_cast<int>(i), "");
    keys[key] = std::string(1000, 'x');
    size += key.size() + 1000 + std::string_view(R"("":"",)").size();
  }
  keys["pad"] = "";
  keys["pad"] = std::string(Settings::kLargestFile + over - keys.dump().size(), 'x');
  return keys;
}

// As a file made by hand may write them, far shorter than the store does.
std::string withShortNumbers(const json& keys) {
  constexpr std::string_view kLong = ":9000000000.0";
  const std::string text = keys.dump();
  std::string shorter;
  for (std::size_t from = 0, at = 0; from < text.size(); from = at + kLong.size()) {
    at = std::min(text.find(kLong, from), text.size());
    shorter.append(text, from, at - from);
    if (at < text.size()) shorter += ":9e9";
  }
  return shorter;
}

// Only where even one line would be too large does a write drop keys: those that the game does not use, and then no
// more of the largest of its own than it must, to a file of the largest size at most. A key dropped is not reported as
// stored.
TEST(Settings, AWriteThatWouldBeTooLargeDropsTheLeastThatKeepsItWithinTheLargestFile) {
  const std::string big(2000, 'b');
  const struct {
    const char* what;
    std::ptrdiff_t over;  // what the file holds but "big" and "theirs", on one line beyond the largest file
    bool bigInFile, theirsInFile;
    std::string stored;
    Settings::Value value;
    int theirsDropped, ownDropped;
  } cases[] = {
      {"the largest file once the largest key is dropped", 0, true, false, "n", 2, 0, 1},
      {"a byte more", 1, true, false, "n", 2, 0, 2},
      {"the largest file once the key stored is dropped", 0, false, false, "big", big, 0, 1},
      {"the largest file once the others' key is dropped", 0, false, true, "n", 2, 1, 0},
      {"the others' key and then the largest key dropped", 0, true, true, "n", 2, 1, 1},
  };
  for (const auto& [what, over, bigInFile, theirsInFile, stored, value, theirsDropped, ownDropped] : cases) {
    SCOPED_TRACE(what);
    const TemporaryFolder data;
    const fs::path file = data.path / Settings::kFileName;
    json keys = nearlyTheLargestFile(over);
    if (bigInFile) keys["big"] = big;
    if (theirsInFile) keys["theirs"] = big;
    writeFile(file, withShortNumbers(keys));
    ASSERT_LE(fs::file_size(file), Settings::kLargestFile);
    const LoggedLines log;
    Settings settings(data.path, [](std::string_view key) { return key != "theirs"; });
    std::vector<std::string> reported;
    settings.onStored = [&](const std::string& key) { reported.push_back(key); };
    settings.store(stored, value);

    const std::string tooLarge =
        file.string() + " would be larger than " + std::to_string(Settings::kLargestFile) + " bytes";
    std::vector<std::string> expected;
    if (theirsDropped) expected.push_back(tooLarge + ", so the 1 keys that the game does not use are dropped");
    if (ownDropped) {
      expected.push_back(tooLarge + " with the game's own keys alone, so its " + std::to_string(ownDropped) +
                         " largest are dropped");
    }
    EXPECT_EQ(log.lines, expected);
    const std::string written = readFile(file).value();
    EXPECT_LE(written.size(), Settings::kLargestFile);
    EXPECT_EQ(written, settings.toJson());
    EXPECT_FALSE(settings.find<std::string>("big") || settings.find<std::string>("theirs"));
    EXPECT_EQ(reported, stored == "n" ? std::vector<std::string>{"n"} : std::vector<std::string>{});
  }
}

// The file may hold keys that the game does not use, which it drops before its own when the file grows too large.
TEST(Settings, EveryKeyThatAPlayedGameStoresIsOneThatItUses) {
  const TemporaryFolder data;
  {
    Game game({.data = data.path});
    game.wait(4);
    game.tap({155, 714});  // the language button
    game.tap(centreOf(seenNode("Language_10.png")));
    game.wait(0.1);
    hostCallbacks::ScaleMyView("79");
    hostCallbacks::isAdColonyAdAvailable();
    reachTheFloor(game);
    ASSERT_TRUE(solve(game));
    EXPECT_EQ(settings().getInt("Day_Count"), 2);
  }
  const json stored = json::parse(readFile(data.path / Settings::kFileName).value());
  for (const auto& [key, value] : stored.items()) EXPECT_TRUE(isStoredKey(key)) << key;
  for (const char* reached : {"MyMultiLanguageID", "isAdColonyAdAvailable", "Day_Count", "1000"}) {
    EXPECT_TRUE(stored.contains(reached)) << reached;
  }
}

}  // namespace
