// The folder that one run at a time keeps its files in, which are written whole or not at all.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

namespace engine {

// A draft is named after its file, this mark and the number of the process that writes it, so that two copies of the
// game never write into one.
constexpr std::string_view kDraftMark = ".new";

// The number that a part of a name holds, if it is written as std::to_string writes one: no sign but a minus, no
// leading zero, nothing before or after it. The game writes so the number of a draft and that of a key.
std::optional<int> numberAsWritten(std::string_view text);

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
  // `ownFiles` are the names of the files that the game writes there, of static storage: they alone are written whole,
  // and so only their drafts are ever removed from a folder, which may hold the user's own files too.
  DataFolder(std::filesystem::path folder, std::span<const std::string_view> ownFiles);
  DataFolder(DataFolder&& other) noexcept;
  DataFolder& operator=(DataFolder&&) = delete;
  ~DataFolder();

  const std::filesystem::path& path() const { return path_; }
  // Puts the bytes in place of what the file of that name held: they go to disk as a draft beside it, which is then
  // renamed over it. If any step fails the draft is removed and the file is left as it was. A name that is not one of
  // the own files is refused, and that is logged, so that no caller can leave drafts that nothing removes.
  bool writeWhole(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
  std::span<const std::string_view> ownFiles_;
  int lock_ = -1;  // open for as long as the folder is held
};

}  // namespace engine
