// Files that are written whole or not at all.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A draft is named after its file, this mark and the number of the process that writes it, so that two copies of the
// game never write into one.
constexpr std::string_view kDraftMark = ".new";

// Puts the bytes in place of what the file held: they go to disk as a draft beside it, which is then renamed over it.
// If any step fails the draft is removed and the file is left as it was.
bool writeWhole(const std::filesystem::path& file, std::string_view bytes);

// Removes the drafts of the file that killed runs left beside it: those whose process no longer runs.
void removeStaleDrafts(const std::filesystem::path& file);

}  // namespace engine
