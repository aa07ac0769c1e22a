// What the leak checker of a sanitized build needs of the platform. In any other build none of it does anything.
#pragma once

#include <set>
#include <string>

namespace desktop {

// The graphics driver keeps memory in its libraries' globals to the end. Were they unloaded when the video closes, the
// leak checker would see that memory as lost, from code that it could no longer name. So a sanitized build keeps in
// memory to the process's end each library that the driver loaded: those loaded since a watch was made.
class LibraryWatch {
 public:
  LibraryWatch();
  void keepNewOnesLoaded() const;

 private:
  std::set<std::string> before_;  // by path
};

}  // namespace desktop
