/*
 * Runs all the tests, with the log discarded unless PELMORA_TEST_LOG is set.
 */
#include <gmock/gmock.h>

#include "engine/Log.h"

int main(int count, char** words) {
  testing::InitGoogleMock(&count, words);
  if (!std::getenv("PELMORA_TEST_LOG")) engine::setLogSink([](std::string_view, std::string_view) {});
  return RUN_ALL_TESTS();
}
