#include <gmock/gmock.h>

#include "engine/Log.h"

// The graphics driver keeps memory until the process ends, and is unloaded before a leak could be traced to it.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\nleak:libEGL\nleak:_dri.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int count, char** words) {
  testing::InitGoogleMock(&count, words);
  if (!std::getenv("PELMORA_TEST_LOG")) engine::setLogSink([](std::string_view, std::string_view) {});
  return RUN_ALL_TESTS();
}
