// What any test may need without a launched game: GoogleTest's matchers, a folder of its own, and files to fill.
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "engine/Assets.h"
#include "tools/drive/TemporaryFolder.h"

using drive::TemporaryFolder;
using engine::readFile;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Puts these bytes in the file, in place of what it held.
inline void writeFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}
