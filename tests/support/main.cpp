#include <gmock/gmock.h>

#include "engine/Log.h"

// The graphics driver keeps memory in its own globals. Were it unloaded, that would look like a leak.
extern "C" int dlclose(void*) noexcept { return 0; }

int main(int count, char** words) {
  testing::InitGoogleMock(&count, words);
  if (!std::getenv("PELMORA_TEST_LOG")) engine::setLogSink([](std::string_view, std::string_view) {});
  return RUN_ALL_TESTS();
}
