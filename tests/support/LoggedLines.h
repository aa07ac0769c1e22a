// What the game logs while one of these lives, in place of the usual sink.
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

class LoggedLines {
 public:
  LoggedLines()
      : usual_(engine::setLogSink([this](std::string_view, std::string_view text) { lines.emplace_back(text); })) {}
  LoggedLines(const LoggedLines&) = delete;
  LoggedLines& operator=(const LoggedLines&) = delete;
  ~LoggedLines() { engine::setLogSink(std::move(usual_)); }

  std::vector<std::string> lines;

 private:
  engine::LogSink usual_;
};
