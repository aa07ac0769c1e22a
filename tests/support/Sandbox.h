// A run kept apart from the tests' own process, and what it leaves in a folder.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "engine/Assets.h"

// What a child process gives when it has no answer: its play threw or gave a number out of range, or it was killed.
constexpr int kNoAnswer = 128;

// Runs `play` in a process of its own, so that what it changes of the process (its user, its limits) ends with it.
// Gives what `play` returns, which must be from 0 to 127 to come back through the 8 bits of an exit status beside
// kNoAnswer. Whatever `play` throws ends the child there, and never unwinds into the test runner that it forked.
inline int inAChildProcess(const std::function<int()>& play) {
  const pid_t child = fork();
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

// The number of a process that has ended, under which nothing runs for now.
inline pid_t anEndedProcess() {
  const pid_t ended = fork();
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
