#include "platform/desktop/LeakCheck.h"

#ifdef PELMORA_SANITIZE
#include <dlfcn.h>
#include <link.h>
#endif

namespace desktop {

#ifdef PELMORA_SANITIZE

namespace {

std::set<std::string> loadedLibraries() {
  std::set<std::string> paths;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* paths) {
        if (*library->dlpi_name) static_cast<std::set<std::string>*>(paths)->insert(library->dlpi_name);
        return 0;
      },
      &paths);
  return paths;
}

}  // namespace

LibraryWatch::LibraryWatch() : before_(loadedLibraries()) {}

// A library opened again without loading it, and never closed, is never unloaded.
void LibraryWatch::keepNewOnesLoaded() const {
  for (const std::string& path : loadedLibraries()) {
    if (!before_.contains(path)) dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

#else

LibraryWatch::LibraryWatch() = default;
void LibraryWatch::keepNewOnesLoaded() const {}

#endif

}  // namespace desktop

