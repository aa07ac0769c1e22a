// A run kept apart from the tests' own process, and what it leaves in a folder.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>

#include "engine/Assets.h"

// A fork's child, or throws std::system_error to fail the test if there can be none: a test that went on without it
// would wait for any child or none, and could pass having run nothing.
inline pid_t aProcess() {
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "cannot fork");
  return child;
}

// What a child process gives when it has no answer: its play threw or gave a number out of range, or it was killed.
constexpr int kNoAnswer = 128;

// Runs `play` in a process of its own, so that what it changes of the process (its user, its limits) ends with it.
// Gives what `play` returns, which must be from 0 to 127 to come back through the 8 bits of an exit status beside
// kNoAnswer. Whatever `play` throws ends the child there, and never unwinds into the test runner that it forked.
inline int inAChildProcess(const std::function<int()>& play) {
  const pid_t child = aProcess();
  if (child == 0) {
    int answer = kNoAnswer;
    try {
      answer = play();
    } catch (...) {
    }
    _exit(answer >= 0 && answer < kNoAnswer ? answer : kNoAnswer);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : kNoAnswer;
}

// Makes this process an ordinary user's where it is root's, so that permissions count; false if it cannot.
inline bool becomeOrdinary() {
  constexpr uid_t kNobody = 65534;
  return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
}

// As inAChildProcess, with the child an ordinary user's.
inline int inAnOrdinaryProcess(const std::function<int()>& play) {
  return inAChildProcess([&] { return becomeOrdinary() ? play() : kNoAnswer; });
}

// The number of a process that has ended, under which nothing runs for now.
inline pid_t anEndedProcess() {
  const pid_t ended = aProcess();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  return ended;
}

// Each file and folder under `folder`, with what a file holds.
inline std::map<std::filesystem::path, std::string> contentsOf(const std::filesystem::path& folder) {
  std::map<std::filesystem::path, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    contents[std::filesystem::relative(entry.path(), folder)] =
        entry.is_directory() ? "a folder" : engine::readFile(entry.path()).value();
  }
  return contents;
}
