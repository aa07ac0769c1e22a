// The command line, which the game and the driver share.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "engine/Geometry.h"

namespace desktop {

struct Options {
  engine::Size window{1280, 768};
  std::filesystem::path data;  // empty: the program's default
  std::filesystem::path assets;
  bool help = false;
};

// A program's own options, by name. A handler calls `value` to take the next word.
using OptionHandlers = std::map<std::string, std::function<void(const std::function<std::string()>& value)>>;

// Reads --window, --data, --assets, --help and `extra`. A fault throws std::runtime_error, worded for the user.
Options parseOptions(std::span<char*> words, OptionHandlers extra);

// The folder "assets" beside the running program.
std::filesystem::path assetsBesideProgram();

}  // namespace desktop
