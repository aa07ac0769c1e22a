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

#ifdef PELMORA_SANITIZE
// Defaults that the sanitizers' runtime reads as the process starts. Options in the environment come on top.
extern "C" {

// The leak checker notes each block of dynamic thread data as the C library hands it out. A block that begins 16 bytes
// into a page it takes for an old C library's, and it reads the block's bounds from the 16 bytes before it, which are
// the allocator's own header: it then scans from an address as low as the number of the allocation's stack, and dies
// ("Tracer caught signal 11"). Unnoted, the blocks are found all the same, as memory that the thread's table points to.
const char* __lsan_default_options() { return "intercept_tls_get_addr=0"; }

// The session bus library keeps a kilobyte to the end when there is no bus to speak to.
const char* __lsan_default_suppressions() { return "leak:/libdbus-1.so\n"; }
}
#endif
