#include "engine/Files.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

bool writeDurably(const std::filesystem::path& file, std::string_view bytes) {
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (!stream) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0 &&
                       fsync(fileno(stream)) == 0;
  return std::fclose(stream) == 0 && written;
}

// The process that writes a draft of that name, if it is one.
std::optional<pid_t> writerOfDraft(std::string_view name, std::string_view draftStem) {
  if (!name.starts_with(draftStem)) return std::nullopt;
  pid_t writer = 0;
  const auto [end, failure] = std::from_chars(name.data() + draftStem.size(), name.data() + name.size(), writer);
  if (failure != std::errc() || end != name.data() + name.size() || writer <= 0) return std::nullopt;
  return writer;
}

// One that runs under another user counts as running too.
bool isRunning(pid_t process) { return kill(process, 0) == 0 || errno != ESRCH; }

}  // namespace

bool writeWhole(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path draft = file.string() + std::string(kDraftMark) + std::to_string(getpid());
  if (writeDurably(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

// A kill in the midst of a write leaves its draft behind, and no process runs under the draft's number any more.
void removeStaleDrafts(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  const std::string draftStem = file.filename().string() + std::string(kDraftMark);
  std::vector<fs::path> stale;
  std::error_code error;
  for (auto entry = fs::directory_iterator(file.parent_path(), error); !error && entry != fs::directory_iterator();
       entry.increment(error)) {
    const auto writer = writerOfDraft(entry->path().filename().string(), draftStem);
    if (writer && !isRunning(*writer)) stale.push_back(entry->path());
  }
  for (const fs::path& draft : stale) fs::remove(draft, error);
}

}  // namespace engine
