// Files that are written whole or not at all, and the folder that one run at a time keeps them in.
#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/Settings.h"

namespace engine {

// What the game keeps in its data folder.
struct GameData {
  // The files that it writes there, its settings among them; names of static storage. They alone are written whole, and
  // so only their drafts are ever removed from a folder, which may hold the user's own files too.
  std::span<const std::string_view> files;
  // The type of each key of its settings that it reads or writes, as the host does too; unset, it uses every one.
  Settings::TypeOfKey storedType;
};

// A draft is named after its file, this mark and the number of the process that writes it, so that two copies of the
// game never write into one.
constexpr std::string_view kDraftMark = ".new";

// Puts the bytes in place of what the file held: they go to disk as a draft beside it, which is then renamed over it.
// If any step fails the draft is removed and the file is left as it was. A file that is not one of `ownFiles`, those
// whose drafts the data folder removes, is refused, and that is logged, so that no caller can leave drafts that nothing
// removes.
bool writeWhole(const std::filesystem::path& file, std::string_view bytes, std::span<const std::string_view> ownFiles);

// The folder where a run keeps what it stores. One run at a time holds it, so that no copy of the game writes over what
// another has stored; the system lets go of it when the run ends, however it ends.
class DataFolder {
 public:
  struct InUse : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  // The file in the folder that the hold is taken on. It stays, empty.
  static constexpr std::string_view kLockName = "in-use.lock";

  // Makes the folder if need be and holds it, or throws InUse having changed nothing. Then it removes the drafts of the
  // game's files that killed runs left in it: those whose process no longer runs. A folder that cannot be held for
  // another reason (it may not be written, or its file system has no locks) is used as it is, and that is logged.
  DataFolder(std::filesystem::path folder, GameData game);
  DataFolder(DataFolder&& other) noexcept;
  DataFolder& operator=(DataFolder&&) = delete;
  ~DataFolder();

  const std::filesystem::path& path() const { return path_; }
  const GameData& game() const { return game_; }

 private:
  std::filesystem::path path_;
  GameData game_;
  int lock_ = -1;  // open for as long as the folder is held
};

}  // namespace engine
