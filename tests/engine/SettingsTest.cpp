#include <unistd.h>

#include "tests/support/Game.h"
#include "tests/support/LoggedLines.h"
#include "tests/support/Sandbox.h"

namespace {

namespace fs = std::filesystem;

// Runs `play` in a process of its own, as an ordinary user where this one is root, so that permissions count. Gives
// what `play` returns, or kNoAnswer.
int inAnOrdinaryProcess(const std::function<int()>& play) {
  constexpr uid_t kNobody = 65534;
  return inAChildProcess(
      [&] { return geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0) ? kNoAnswer : play(); });
}

TEST(Settings, DraftsThatKilledRunsLeftAreRemovedAtTheNextStart) {
  const TemporaryFolder folder;
  writeFile(folder.path / Settings::kFileName, R"({"day": 3})");
  const std::string draft = std::string(Settings::kFileName) + ".new";
  const pid_t ended = anEndedProcess();
  constexpr pid_t kFirstProcess = 1;
  const std::array<std::pair<std::string, bool>, 6> besides{{
      {draft + std::to_string(ended), false},
      {draft + std::to_string(getppid()), true},      // another copy of the game, in the midst of its write
      {draft + std::to_string(kFirstProcess), true},  // a copy that runs under another user
      {draft + "er", true},
      {draft + std::to_string(ended) + ".bak", true},
      {"other.json.new" + std::to_string(ended), true},
  }};
  for (const auto& [name, kept] : besides) writeFile(folder.path / name, R"({"day": 9})");
  fs::permissions(folder.path, fs::perms::all);

  // Started by this user, and again by an ordinary one, for whom the copies above run under another user.
  EXPECT_EQ(Settings(folder.path).getInt("day"), 3);
  EXPECT_EQ(inAnOrdinaryProcess([&] { return Settings(folder.path).getInt("day"); }), 3);
  for (const auto& [name, kept] : besides) EXPECT_EQ(fs::exists(folder.path / name), kept) << name;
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

}  // namespace
