// The command line, which the game and the driver share.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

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

// Reads --window, --data, --assets, --help and `extra`. A fault throws std::runtime_error, worded for the user; so does
// an asset folder that holds none of the files that every baked pack has and the launch reads first.
Options parseOptions(std::span<char*> words, OptionHandlers extra);

// Where progress is kept when no --data is given, by the XDG base directory rules: "pelmora" in the first of
// XDG_DATA_HOME, HOME/.local/share and the user account's home/.local/share whose folder is an absolute path. It takes
// the two variables' values and the account's home, each empty where there is none, and is empty if none will do.
std::filesystem::path defaultDataFolder(std::string_view dataHome, std::string_view home, std::string_view accountHome);

// The folder "assets" beside the running program.
std::filesystem::path assetsBesideProgram();

}  // namespace desktop
