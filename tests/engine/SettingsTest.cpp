#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "Classes/floor/LevelScreen.h"
#include "Classes/shell/HostCallbacks.h"
#include "Classes/shell/Mainscreen.h"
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
        const DataFolder taken(folder, ownFiles());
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
    const DataFolder taken(folder, ownFiles());
    return 1;
  } catch (const DataFolder::InUse&) {
    return 0;
  }
}

// The drafts that writes of the game's files leave when their writers are killed in their midst, here by the signal of
// a file grown beyond the writer's limit, as on a full disk.
std::vector<std::string> draftsOfKilledWrites(const fs::path& folder) {
  const DataFolder writing(folder, ownFiles());
  std::vector<std::string> drafts;
  for (const std::string_view file : ownFiles()) {
    const auto before = contentsOf(folder);
    const pid_t writer = aProcess();
    if (writer == 0) {
      constexpr rlim_t kWritten = 4096;
      const rlimit fileSize{kWritten, kWritten}, noCore{0, 0};
      if (signal(SIGXFSZ, SIG_DFL) != SIG_ERR && setrlimit(RLIMIT_CORE, &noCore) == 0 &&
          setrlimit(RLIMIT_FSIZE, &fileSize) == 0) {
        writing.writeWhole(file, std::string(4 * kWritten, 'x'));
      }
      _exit(kNoAnswer);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << file << " " << status;
    for (const auto& [name, bytes] : contentsOf(folder)) {
      if (!before.contains(name) && !bytes.empty()) drafts.push_back(name);
    }
  }
  EXPECT_EQ(drafts.size(), ownFiles().size());
  return drafts;
}

TEST(DataFolder, DraftsThatKilledRunsLeftAreRemovedWhenItIsTaken) {
  const TemporaryFolder folder;
  const std::string draft = std::string(Settings::kFileName) + ".new";
  const pid_t ended = anEndedProcess();
  constexpr pid_t kFirstProcess = 1;
  fs::permissions(folder.path, fs::perms::all);
  std::vector<std::pair<std::string, bool>> besides{{
      {std::string(Settings::kFileName), true},
      {draft + "0" + std::to_string(ended), true},    // a number as the game never writes it
      {draft + std::to_string(getppid()), true},      // another copy of the game, in the midst of its write
      {draft + std::to_string(kFirstProcess), true},  // a copy that runs under another user
      {draft + "er", true},
      {draft + std::to_string(ended) + ".bak", true},
      // The user's own files, in a folder that was chosen with --data.
      {"other.json.new" + std::to_string(ended), true},
      {"budget.new2024", true},
      {".new" + std::to_string(ended), true},
  }};
  for (const auto& [name, kept] : besides) writeFile(folder.path / name, R"({"day": 9})");
  for (const std::string& draft : draftsOfKilledWrites(folder.path)) besides.emplace_back(draft, false);

  // Taken by this user, and again by an ordinary one, for whom the copies above run under another user.
  { const DataFolder taken(folder.path, ownFiles()); }
  EXPECT_EQ(inAnOrdinaryProcess([&] {
              const DataFolder taken(folder.path, ownFiles());
              return 0;
            }),
            0);
  for (const auto& [name, kept] : besides) EXPECT_EQ(fs::exists(folder.path / name), kept) << name;
}

// Anything else would leave drafts that the rule above does not remove. The settings write through the folder too.
TEST(DataFolder, OnlyTheGamesOwnFilesAreWrittenWhole) {
  const TemporaryFolder folder, other;
  const LoggedLines log;
  const DataFolder data(folder.path, ownFiles());
  EXPECT_FALSE(data.writeWhole("budget", "mine"));
  EXPECT_TRUE(data.writeWhole(Settings::kFileName, "{}"));
  EXPECT_EQ(contentsOf(folder.path),
            (std::map<fs::path, std::string>{{Settings::kFileName, "{}"}, {DataFolder::kLockName, ""}}));
  constexpr std::array kPictureAlone{Mainscreen::kSavedPicture};
  const DataFolder withoutSettings(other.path, kPictureAlone);
  Settings(withoutSettings).store("Day_Count", 2);
  EXPECT_EQ(contentsOf(other.path), (std::map<fs::path, std::string>{{DataFolder::kLockName, ""}}));
  EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("budget is not one of the game's own files"),
                                              testing::HasSubstr("settings.json is not one of the game's own files"),
                                              testing::StartsWith("cannot write")));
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
  EXPECT_THROW(DataFolder(data.path, ownFiles()), DataFolder::InUse);
  EXPECT_EQ(heldElsewhere(), 0);
  EXPECT_EQ(contentsOf(data.path), held) << "the second run writes nothing";
  EXPECT_NO_THROW(DataFolder(other.path, ownFiles())) << "another folder is free";
  game.reset();
  EXPECT_NO_THROW(DataFolder(data.path, ownFiles()));

  // A run that is killed lets go of the folder.
  Holder holder(data.path);
  ASSERT_TRUE(holder.waits());
  EXPECT_EQ(heldElsewhere(), 0);
  holder.kill();
  EXPECT_NO_THROW(DataFolder(data.path, ownFiles()));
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
    // The folder's hold, taken as it was left by an earlier run.
    writeFile(data.path / DataFolder::kLockName, "");
    fs::permissions(data.path / DataFolder::kLockName, fs::perms::all);
    const auto before = contentsOf(data.path);
    if (!folderInPlace) fs::permissions(file, fs::perms::none);

    enum Fault { kReadSomething = 1, kForgot = 2, kNotOneLine = 4 };
    const int faults = inAnOrdinaryProcess([&] {
      const LoggedLines log;
      const DataFolder taken(data.path, ownFiles());
      Settings settings(taken);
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
// "When the file nears 1 MiB the game drops every key that it does not use, saying so" in its log.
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

// What a launch does with a settings file made by hand: what it logs of the file, the day that the floor plays, what
// it sets aside, and what the next launch reads once that day has ended.
struct Launched {
  std::vector<std::string> lines;
  int played = 0;
  std::optional<std::string> aside;
  json next;
};

Launched launchedOn(const std::string& text) {
  const TemporaryFolder data;
  const fs::path file = data.path / Settings::kFileName, aside = file.string() + ".damaged";
  writeFile(file, text);
  Launched launched;
  {
    const LoggedLines log;
    Game game({.data = data.path});
    launched.played = LevelScreen::storedDay();
    game.open("SunMoonView");
    game.wait(1);
    // Named in the folder, which is another each time.
    const std::string folder = (data.path / "").string();
    for (std::string line : log.lines) {
      if (!line.starts_with(folder)) continue;
      for (std::size_t at = 0; (at = line.find(folder, at)) != line.npos;) line.erase(at, folder.size());
      launched.lines.push_back(line);
    }
  }
  if (fs::exists(aside)) launched.aside = readFile(aside).value();
  const Game next({.data = data.path});
  launched.next = json::parse(settings().toJson());
  return launched;
}

// What a launch logs as it sets the file aside: the key whose value it cannot read, if one is to blame.
std::string setAside(const std::string& key = "") {
  const std::string file(Settings::kFileName);
  return file + " is damaged" + (key.empty() ? "" : ", for the game cannot read what " + key + " holds") +
         "; it is kept as " + file + ".damaged";
}

// A file written by another version of the game or by hand keeps its day, and what else the store can hold, whatever
// the keys that the game does not use hold. As the README says, it is set aside whole if it "is not a JSON object
// (anything but white space after the object, a number beyond a double's range or an unpaired `\u` surrogate escape
// anywhere in it makes it none)", or if "a key of the game's holds what the game does not read there": here null, a
// list, or bytes that are not UTF-8.
TEST(Settings, AFileKeepsItsDayOverAnythingUnderAKeyThatTheGameDoesNotUse) {
  const std::string day7 = R"({"Day_Count":7,"First_Install":true,"Theirs":"kept",)";
  enum Logged { kNothing, kDropped, kSetAside };
  const struct {
    const char* what;
    std::string file;
    Logged logged;
    std::string key = "";  // named as the file is set aside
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
      // Only in a file that was mended does U+FFFD stand for a byte that is not UTF-8.
      {"U+FFFD in a value of the game's own, with no byte that is not UTF-8", day7 + "\"1000\":\"boy\uFFFD.atlas\"}",
       kNothing},
      {"null under a key of the game's own", day7 + R"("AdView":null})", kSetAside, "AdView"},
      {"the day as a list", R"({"Day_Count":[7],"First_Install":true,"Theirs":"kept"})", kSetAside, "Day_Count"},
      {"bytes that are not UTF-8 in a value of the game's own", day7 + "\"1000\":\"boy\xe9.atlas\"}", kSetAside,
       "1000"},
      {"bytes that are not UTF-8 in a key of the game's own", day7 + "\"SpineDataFlag_\xe9\":true}", kSetAside,
       "SpineDataFlag_\uFFFD"},
      {"bytes that are not UTF-8 outside any text", day7 + R"("Other":2})" + "\xe9", kSetAside},
      {"a number beyond a double's range under another's key", day7 + R"("Other":1e400})", kSetAside},
      {"an unpaired surrogate escape in another's value", day7 + R"("Other":"\ud800"})", kSetAside},
      {"an unpaired surrogate escape in another's key", day7 + R"("\udc00":2})", kSetAside},
      {"no object", "[" + day7 + R"("Other":2}])", kSetAside},
      {"no JSON", day7, kSetAside},
      // The parser would end its input at the NUL byte, and the next write would drop what follows it.
      {"a NUL byte and more after the object", day7 + R"("Other":2})" + std::string(1, '\0') + R"({"note":"lost"})",
       kSetAside},
      {"another object after the object", day7 + R"("Other":2})" + R"({"note":"lost"})", kSetAside},
      {"a line's end after the object", day7 + R"("Other":2})" + "\n", kNothing},
  };
  for (const auto& [what, text, logged, key] : cases) {
    SCOPED_TRACE(what);
    ASSERT_LE(text.size(), Settings::kLargestFile);
    const Launched launched = launchedOn(text);
    const std::vector<std::string> expected[] = {
        {},
        {std::string(Settings::kFileName) + ": the game drops 1 key that it does not use, holding what it cannot keep"},
        {setAside(key)},
    };
    EXPECT_EQ(launched.lines, expected[logged]);
    const bool kept = logged != kSetAside;
    EXPECT_EQ(launched.played, kept ? 7 : 1);
    EXPECT_EQ(launched.next.value("Day_Count", 0), launched.played + 1);
    EXPECT_EQ(launched.next.value("Theirs", ""), kept && text.find("Theirs") != text.npos ? "kept" : "");
    EXPECT_EQ(launched.next.contains("Other"), logged == kNothing && text.find("Other") != text.npos);
    EXPECT_EQ(launched.aside, kept ? std::nullopt : std::optional(text));
  }
}

// Under each key of its own the game reads one type: a flag true or false, a day or a count a whole number, a place a
// number, a record text. A value of another type would read as false, 0 or empty, and the next write would put a fresh
// day over the file, so "a key of the game's" that "holds what the game does not read there (`"7"` or `7.5` as the
// day, where `7.0` is day 7; a place or a ratio may be any number within a float's range, however it is written)" sets
// the file aside whole, and play starts afresh. "A day above 31 or below 1 is played as day 1, and a file without
// `First_Install`, or with it false, starts at day 1."
TEST(Settings, AFileInWhichAKeyOfTheGamesHoldsAnotherTypeIsSetAsideWhole) {
  const struct {
    const char* what;
    std::string file;
    std::string key;  // named as the file is set aside, or empty if the file is kept
    int played;
  } cases[] = {
      {"the day as text", R"({"Day_Count":"7","First_Install":true})", "Day_Count", 1},
      {"the day as true", R"({"Day_Count":true,"First_Install":true})", "Day_Count", 1},
      {"the day as a fraction", R"({"Day_Count":7.5,"First_Install":true})", "Day_Count", 1},
      {"the day beyond a whole number's range", R"({"Day_Count":7e9,"First_Install":true})", "Day_Count", 1},
      {"the flag as text", R"({"Day_Count":7,"First_Install":"yes"})", "First_Install", 1},
      {"the flag as a number", R"({"Day_Count":7,"First_Install":1})", "First_Install", 1},
      {"a place as text", R"({"Day_Count":7,"First_Install":true,"IndiViewList_X_0":"306"})", "IndiViewList_X_0", 1},
      {"a record as a number", R"({"Day_Count":7,"First_Install":true,"1000":1})", "1000", 1},
      {"a host's flag as text", R"({"Day_Count":7,"First_Install":true,"AdView":"yes"})", "AdView", 1},
      {"the day as a number that holds a whole one", R"({"Day_Count":7.0,"First_Install":true})", "", 7},
      {"a place number as a fraction", R"({"Day_Count":7,"First_Install":true,"IndiViewListNumber_3":2.5})",
       "IndiViewListNumber_3", 1},
      {"a ratio beyond a float's range", R"({"Day_Count":7,"First_Install":true,"Scale_Ratio":1e39})", "Scale_Ratio",
       1},
      {"a place as a whole number", R"({"Day_Count":7,"First_Install":true,"IndiViewList_X_0":306})", "", 7},
      {"a place as a fraction", R"({"Day_Count":7,"First_Install":true,"IndiViewList_X_0":306.5})", "", 7},
      {"a pushed scene's squeeze as a fraction", R"({"Day_Count":7,"First_Install":true,"AdScaleRatio":0.8})", "", 7},
      {"a ratio as a whole number beyond an int's range",
       R"({"Day_Count":7,"First_Install":true,"Scale_Ratio":3000000000})", "", 7},
      {"a ratio as a whole number below an int's range",
       R"({"Day_Count":7,"First_Install":true,"Scale_Ratio":-2147483649})", "", 7},
      {"a day beyond the last", R"({"Day_Count":32,"First_Install":true})", "", 1},
      {"day 0", R"({"Day_Count":0,"First_Install":true})", "", 1},
      {"no flag of a first launch", R"({"Day_Count":7})", "", 1},
      {"the flag of a first launch false", R"({"Day_Count":7,"First_Install":false})", "", 1},
  };
  for (const auto& [what, text, key, played] : cases) {
    SCOPED_TRACE(what);
    const Launched launched = launchedOn(text);
    EXPECT_EQ(launched.lines, key.empty() ? std::vector<std::string>{} : std::vector{setAside(key)});
    EXPECT_EQ(launched.played, played);
    EXPECT_EQ(launched.next.value("Day_Count", 0), played + 1);
    EXPECT_EQ(launched.aside, key.empty() ? std::nullopt : std::optional(text));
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

// Those of nearlyTheLargestFile and "big" are the game's, "theirs" another's.
std::optional<Settings::Type> typeOfTheLargestFilesKey(std::string_view key) {
  if (key == "theirs") return std::nullopt;
  return key == "n" ? Settings::Type::Int : key.starts_with('f') ? Settings::Type::Float : Settings::Type::Text;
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
    const DataFolder taken(data.path, ownFiles());
    Settings settings(taken, typeOfTheLargestFilesKey);
    std::vector<std::string> reported;
    settings.onStored = [&](const std::string& key) { reported.push_back(key); };
    settings.store(stored, value);

    const std::string tooLarge =
        file.string() + " would be larger than " + std::to_string(Settings::kLargestFile) + " bytes";
    std::vector<std::string> expected;
    if (theirsDropped) expected.push_back(tooLarge + ", so the game drops the 1 key that it does not use");
    if (ownDropped) {
      expected.push_back(tooLarge + " with the game's own keys alone, so it drops the largest " +
                         (ownDropped == 1 ? "1 key" : std::to_string(ownDropped) + " keys"));
    }
    EXPECT_EQ(log.lines, expected);
    const std::string written = readFile(file).value();
    EXPECT_LE(written.size(), Settings::kLargestFile);
    EXPECT_EQ(written, settings.toJson());
    EXPECT_FALSE(settings.find<std::string>("big") || settings.find<std::string>("theirs"));
    EXPECT_EQ(reported, stored == "n" ? std::vector<std::string>{"n"} : std::vector<std::string>{});
  }
}

// The file may hold keys that the game does not use, which it drops before its own when the file grows too large. What
// the game stores under its own keys is of the type that it reads there, so that the next launch keeps the file.
TEST(Settings, EveryKeyThatAPlayedGameStoresIsOneThatItUsesOfItsType) {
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
  for (const auto& [key, value] : stored.items()) EXPECT_TRUE(storedType(key)) << key;
  for (const char* reached : {"MyMultiLanguageID", "isAdColonyAdAvailable", "Day_Count", "1000"}) {
    EXPECT_TRUE(stored.contains(reached)) << reached;
  }
  const Game next({.data = data.path});
  EXPECT_EQ(settings().getInt("Day_Count"), 2);
  EXPECT_FALSE(fs::exists(data.path / (std::string(Settings::kFileName) + ".damaged")));
}

}  // namespace
