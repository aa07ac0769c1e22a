// A folder of one's own for a run or a test, apart from the rest of the driver so that a test can have one without it.
#pragma once

#include <filesystem>

namespace drive {

// Made empty, and removed with all in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();
  const std::filesystem::path path;
};

}  // namespace drive
