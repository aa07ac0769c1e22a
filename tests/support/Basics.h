// What any test may need without a launched game: GoogleTest's matchers, a folder of its own, and files to fill or to
// make by a command.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <string>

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

// The folder of the files that the tests make, for as long as they run.
inline const std::filesystem::path& fixtures() {
  static const TemporaryFolder folder;
  return folder.path;
}

// Runs in the folder of fixtures a command that makes the file `name` there, and gives its path.
inline std::filesystem::path makeFixture(const std::string& name, const std::string& command) {
  const std::string there = "cd '" + fixtures().string() + "' && " + command;
  EXPECT_EQ(std::system(there.c_str()), 0) << command;
  return fixtures() / name;
}
