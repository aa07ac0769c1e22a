#include "engine/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool writeDurably(const fs::path& file, std::string_view bytes) {
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (!stream) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0 &&
                       fsync(fileno(stream)) == 0;
  return std::fclose(stream) == 0 && written;
}

bool isOwnFile(std::string_view name, std::span<const std::string_view> ownFiles) {
  return std::ranges::find(ownFiles, name) != ownFiles.end();
}

// The process that writes a draft of that name, if it is one: the name of an own file, the mark and the number as
// writeWhole writes it.
std::optional<pid_t> writerOfDraft(std::string_view name, std::span<const std::string_view> ownFiles) {
  const std::size_t mark = name.rfind(kDraftMark);
  if (mark == std::string_view::npos || !isOwnFile(name.substr(0, mark), ownFiles)) return std::nullopt;
  const auto writer = numberAsWritten(name.substr(mark + kDraftMark.size()));
  if (!writer || *writer <= 0) return std::nullopt;
  return writer;
}

// One that runs under another user counts as running too.
bool isRunning(pid_t process) { return kill(process, 0) == 0 || errno != ESRCH; }

// A kill in the midst of a write leaves its draft behind, and no process runs under the draft's number any more.
void removeStaleDrafts(const fs::path& folder, std::span<const std::string_view> ownFiles) {
  std::vector<fs::path> stale;
  std::error_code error;
  for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    const auto writer = writerOfDraft(entry->path().filename().string(), ownFiles);
    if (writer && !isRunning(*writer)) stale.push_back(entry->path());
  }
  for (const fs::path& draft : stale) fs::remove(draft, error);
}

// Not passed on to a program that the run starts, which could hold the folder after the run has ended. Where the file
// may only be read, as when another user's copy of the game made it, it is held through a descriptor that reads.
int openLock(const fs::path& file) {
  const int lock = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock >= 0) return lock;
  const int failure = errno;
  const int reading = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (reading < 0) errno = failure;  // why it could not be had at all
  return reading;
}

// The open lock file, held; -1 if it cannot be had for a reason other than another holder.
int holdOrThrow(const fs::path& folder) {
  std::error_code ignored;  // a folder that cannot be made shows in the lock's failure
  fs::create_directories(folder, ignored);
  const fs::path file = folder / DataFolder::kLockName;
  const int lock = openLock(file);
  if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;
  const int failure = errno;
  if (lock >= 0) close(lock);
  if (lock >= 0 && failure == EWOULDBLOCK)
    throw DataFolder::InUse(folder.string() + " is in use by another copy of the game");
  log("data folder", "cannot hold " + file.string() + " (" + std::strerror(failure) +
                         "); another copy of the game could write over what this one stores");
  return -1;
}

}  // namespace

std::optional<int> numberAsWritten(std::string_view text) {
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  if (text != std::to_string(number)) return std::nullopt;
  return number;
}

DataFolder::DataFolder(fs::path folder, std::span<const std::string_view> ownFiles)
    : path_(std::move(folder)), ownFiles_(ownFiles), lock_(holdOrThrow(path_)) {
  removeStaleDrafts(path_, ownFiles_);
}

bool DataFolder::writeWhole(std::string_view name, std::string_view bytes) const {
  const fs::path file = path_ / name;
  if (!isOwnFile(name, ownFiles_)) {
    log("data folder", file.string() + " is not one of the game's own files, so it is not written");
    return false;
  }
  const fs::path draft = file.string() + std::string(kDraftMark) + std::to_string(getpid());
  if (writeDurably(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : path_(std::move(other.path_)), ownFiles_(other.ownFiles_), lock_(std::exchange(other.lock_, -1)) {}

DataFolder::~DataFolder() {
  if (lock_ >= 0) close(lock_);
}

}  // namespace engine
