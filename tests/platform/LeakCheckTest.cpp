// The leak check that a sanitized build makes as a process ends: status 0 if nothing is lost, 1 if something is.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::uintptr_t kPage = 4096;

using ThreadData = std::array<void*, 3>;

// The library's function that hands out its thread data, which the first call for a thread allocates.
ThreadData* (*threadDataOfALibrary())() {
  void* library = dlopen(PELMORA_THREAD_DATA, RTLD_NOW);
  if (!library) std::exit(2);
  return reinterpret_cast<ThreadData* (*)()>(dlsym(library, "threadData"));
}

// Takes `count` pieces of the heap, as large as the library's block of thread data.
void takePieces(std::size_t count) {
  static std::array<void*, 1000> taken;
  for (std::size_t i = 0; i < count; ++i) taken.at(i) = std::malloc(sizeof(ThreadData));
}

bool beginsJustIntoAPage(const ThreadData* data) { return reinterpret_cast<std::uintptr_t>(data) % kPage == 16; }

// Has the library's block of thread data handed out 16 bytes into a page. A process of its own tries each number of
// pieces to take first, from the same heap as this one has, and this one then takes the number that did it.
void placeThreadDataJustIntoAPage() {
  const auto threadData = threadDataOfALibrary();
  for (std::size_t pieces = 0; pieces < 1000; ++pieces) {
    const pid_t trial = fork();
    if (trial == 0) {
      takePieces(pieces);
      _exit(beginsJustIntoAPage(threadData()) ? 0 : 1);
    }
    int status = 1;
    if (waitpid(trial, &status, 0) == trial && status == 0) {
      takePieces(pieces);
      if (beginsJustIntoAPage(threadData())) return;
      break;
    }
  }
  std::exit(3);
}

void keepMemoryInThreadData() { threadDataOfALibrary()()->front() = std::malloc(1000); }

void loseMemory() {
  [[maybe_unused]] static void* volatile held;
  held = std::malloc(1000);
  held = nullptr;
}

struct Ending {
  const char* name;
  void (*before)();
  int status;
  const char* says;
};

TEST(LeakCheck, EndsTheProcessCleanlyOnlyIfNothingIsLost) {
#ifndef PELMORA_SANITIZE
  GTEST_SKIP() << "only a sanitized build checks for leaks";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, whose heap holds only what the test gives it
  constexpr std::array kEndings{
      Ending{"a block of thread data 16 bytes into a page", placeThreadDataJustIntoAPage, 0, ""},
      Ending{"memory that only thread data points to", keepMemoryInThreadData, 0, ""},
      Ending{"memory that nothing points to", loseMemory, 1, "detected memory leaks"},
  };
  for (const Ending& ending : kEndings) {
    SCOPED_TRACE(ending.name);
    EXPECT_EXIT(
        {
          ending.before();
          std::exit(0);
        },
        testing::ExitedWithCode(ending.status), ending.says);
  }
}

}  // namespace
