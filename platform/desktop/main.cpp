/*
 * Reads the options, then builds the data folder, window, sound, host and Director in that order,
 * and steps the game at a fixed rate until the event pump or the last scene ends it. The locals of
 * play() are destroyed when it returns, so on a normal exit they are gone before SDL_Quit() runs.
 * A standard exception thrown on the way ends in main's handler, which prints its text and returns
 * 1.
 */
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <vector>

#include "Classes/shell/GameApp.h"
#include "Classes/shell/StoredKeys.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/EventPump.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/SdlGraphics.h"
#include "platform/desktop/SdlSound.h"

namespace {

using namespace desktop;
using Clock = std::chrono::steady_clock;

constexpr auto kUsage = R"(usage: pelmora [options]
  --fullscreen   fill the screen
  --window WxH   the window's size (default 1280x768)
  --data DIR     where progress is kept (default: your data folder)
  --assets DIR   the baked assets (default: "assets" beside the program)
  --help         this text
)";

// After a longer stall the game slows down rather than leaps.
constexpr int kMostFramesToCatchUp = 4;

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The home folder of the user's account, or empty.
std::string accountHome() {
  const long most = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 where the system states no limit; the buffer is then 16384 bytes.
  std::vector<char> buffer(most > 0 ? static_cast<std::size_t>(most) : 1 << 14);
  passwd entry{};
  passwd* found = nullptr;
  // For an unknown user the call can return 0 and leave the found pointer null, so both are
  // tested. The entry's strings lie in the buffer, and the return copies the folder out before the
  // buffer goes.
  const bool known = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir;
  return known ? found->pw_dir : "";
}

std::filesystem::path userDataFolder() {
  const auto folder = defaultDataFolder(variable("XDG_DATA_HOME"), variable("HOME"), accountHome());
  if (!folder.empty()) return folder;
  std::error_code unknown;
  // With the error code a failed lookup throws nothing and gives an empty path, which leaves the
  // relative pelmora-data.
  const auto here = std::filesystem::current_path(unknown) / "pelmora-data";
  engine::log("main", "no home folder is known, so progress is kept in " + here.string());
  return here;
}

std::tm localTime() {
  const std::time_t now = std::time(nullptr);
  // The C library returns a pointer to a shared result that a later call may overwrite, hence the
  // copy.
  return *std::localtime(&now);
}

void show(const engine::Director& director, SdlGraphics& graphics) {
  graphics.drawScreen(director.drawList());
  graphics.present();
}

void runFrames(engine::Director& director, SdlGraphics& graphics, EventPump& events) {
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(engine::kFrameSeconds));
  for (auto due = Clock::now(); events.pump() && director.runningScene();) {
    // A stall of ten frames is cut to four here: the loop below updates until the due time is
    // within a frame of the clock, and the other six are dropped.
    due = std::max(due, Clock::now() - kMostFramesToCatchUp * frame);
    do {
      director.update(engine::kFrameSeconds);
      due += frame;
    } while (due < Clock::now() - frame);
    if (!events.isMinimised()) show(director, graphics);
    std::this_thread::sleep_until(due);
  }
}

void play(const Options& options, WindowMode mode) {
  // Before the window opens, so that a second copy on the folder shows nothing.
  engine::DataFolder data(options.data.empty() ? userDataFolder() : options.data, ownFiles());
  SdlGraphics graphics(options.window, mode);
  int width = 0, height = 0;
  SDL_GetWindowSize(graphics.window(), &width, &height);
  const auto sound = openSoundDevice();
  DesktopHost host;
  // Declared after the graphics, sound and host that it is given, so it is destroyed before them.
  engine::Director director({graphics, *sound, host, options.assets, std::move(data), storedType,
                             engine::Size{static_cast<float>(width), static_cast<float>(height)},
                             std::random_device()(), localTime});
  const auto app = startGame();
  app->applicationDidFinishLaunching();
  director.settle();
  show(director, graphics);
  engine::log("main", "the first frame is up");
  EventPump events(graphics.window(), *app);
  runFrames(director, graphics, events);
}

}  // namespace

int main(int count, char** words) try {
  // Declared before the options because the parser's callback writes to it.
  WindowMode mode = WindowMode::Windowed;
  const Options options =
      parseOptions({words + 1, words + count}, {{"--fullscreen", [&](const auto&) { mode = WindowMode::Fullscreen; }}});
  if (options.help) {
    std::cout << kUsage;
  } else {
    play(options, mode);
  }
  SDL_Quit();
} catch (const std::exception& error) {
  std::cerr << "pelmora: " << error.what() << '\n';
  return 1;
}
