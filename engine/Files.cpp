#include "engine/Files.h"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace engine {
namespace {

bool writeDurably(const std::filesystem::path& file, std::string_view bytes) {
  std::FILE* stream = std::fopen(file.c_str(), "wb");
  if (!stream) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() && std::fflush(stream) == 0 &&
                       fsync(fileno(stream)) == 0;
  return std::fclose(stream) == 0 && written;
}

}  // namespace

bool writeWhole(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path draft = file.string() + std::string(kDraftMark) + std::to_string(getpid());
  if (writeDurably(draft, bytes) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
  std::remove(draft.c_str());
  return false;
}

}  // namespace engine
