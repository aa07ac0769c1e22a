/*
 * Makes a uniquely named folder under the system's temporary directory on construction and deletes
 * its whole tree on destruction.
 */
#include "tools/drive/TemporaryFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace drive {
namespace {

namespace fs = std::filesystem;

fs::path makeTemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "pelmora-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
  return pattern;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(makeTemporaryFolder()) {}

TemporaryFolder::~TemporaryFolder() {
  // With an error_code, a failed removal is dropped instead of throwing out of the destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace drive
