/*
 * Turns the words of a command line into settings by a table of handlers, one to an option.
 * parseOptions adds its own handlers to the caller's, then walks the words once, and a handler
 * that wants a value moves that walk on by one word. A later option overrides an earlier one of
 * the same name. The asset folder is checked only after the last word, so the default beside the
 * program need not exist when another is named.
 */
#include "platform/desktop/Options.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include "Classes/shell/SplashActivity.h"
#include "Classes/shell/TextTable.h"

namespace desktop {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

engine::Size parseWindow(const std::string& text) {
  int width = 0, height = 0;
  char cross = 0;
  std::istringstream stream(text);
  stream >> width >> cross >> height;
  // Reading the height must run into the end of the text, so 1280x768 passes while 1280x768px, or
  // a space after the number, is refused.
  if (!stream || !stream.eof() || cross != 'x' || std::min(width, height) < kSmallestSide ||
      std::max(width, height) > kLargestSide) {
    throw std::runtime_error("--window takes a size such as 1280x768, not '" + text + "'");
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

// What every pack of baked assets holds and the launch reads first. A pack that lacks some of them is damaged, and
// opens; a folder that lacks them all holds other files, or the assets' sources.
constexpr std::array kLaunchFiles{kTextTableFile, SplashActivity::kPicture};

// Refuses what would open a black window: no folder, or one without any of the launch's files.
void checkAssets(const std::filesystem::path& folder) {
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) {
    throw std::runtime_error("no asset folder at " + folder.string());
  }
  // A file whose state cannot be read counts as absent, since the error code keeps the test from
  // throwing.
  if (std::ranges::none_of(kLaunchFiles, [&](std::string_view file) {
        return std::filesystem::is_regular_file(folder / file, ignored);
      })) {
    throw std::runtime_error("no baked assets in " + folder.string() + ": it holds neither " +
                             std::string(kTextTableFile) + " nor " + std::string(SplashActivity::kPicture));
  }
}

}  // namespace

std::filesystem::path defaultDataFolder(std::string_view dataHome, std::string_view home,
                                        std::string_view accountHome) {
  const std::array<std::pair<std::string_view, std::string_view>, 3> places{{
      {dataHome, ""},
      {home, ".local/share"},
      {accountHome, ".local/share"},
  }};
  for (const auto& [folder, within] : places) {
    // An empty or relative folder is passed over: with "", "/home/a" and any third, the result is
    // /home/a/.local/share/pelmora.
    if (std::filesystem::path(folder).is_absolute()) return std::filesystem::path(folder) / within / "pelmora";
  }
  return {};
}

std::filesystem::path assetsBesideProgram() {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
  // SDL gives null where it cannot tell the folder, and the path is then relative to the working
  // directory.
  return std::filesystem::path(folder ? folder.get() : "") / "assets";
}

Options parseOptions(std::span<char*> words, OptionHandlers handlers) {
  Options options;
  options.assets = assetsBesideProgram();
  handlers["--window"] = [&](const auto& value) { options.window = parseWindow(value()); };
  handlers["--data"] = [&](const auto& value) { options.data = value(); };
  handlers["--assets"] = [&](const auto& value) { options.assets = value(); };
  handlers["--help"] = [&](const auto&) { options.help = true; };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string name = words[i];
    if (!handlers.contains(name)) throw std::runtime_error("unknown option '" + name + "'; try --help");
    // The lambda advances the loop's own index, so the value is not read as an option next, even
    // if it looks like one: "--data --help" names a folder.
    handlers[name]([&] {
      if (++i == words.size()) throw std::runtime_error(name + " needs a value");
      return std::string(words[i]);
    });
  }
  if (!options.help) checkAssets(options.assets);
  return options;
}

}  // namespace desktop
