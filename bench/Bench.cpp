// How fast and how large the game is, drawn at 1280 x 768 by the software GL driver. The README explains the columns.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <utility>

#include "engine/Log.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/SdlSound.h"
#include "tools/drive/Player.h"
#include "tools/drive/Scenes.h"

namespace {

using namespace drive;
using engine::director;
using Clock = std::chrono::steady_clock;

constexpr int kMonth = 32;

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

Launch launch() { return {.assets = desktop::assetsBesideProgram()}; }

// Reading a pixel back waits until the driver has really drawn.
void finishDrawing(SDL_Renderer* renderer) {
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void draw(Drive& game) {
  game.graphics().drawScreen(director().drawList());
  finishDrawing(game.graphics().renderer());
}

double timeBareLoop(Drive& game) {
  const auto patches = game.graphics().patchesOf(director().drawList());
  SDL_Renderer* renderer = game.graphics().renderer();
  const auto start = Clock::now();
  SDL_RenderClear(renderer);
  for (const desktop::Patch& patch : patches) patch.draw(renderer);
  finishDrawing(renderer);
  return millisecondsSince(start);
}

void playDays(benchmark::State& state, Drive& game, int days) {
  solve(game);  // to the floor
  for (int day = 0; day < days; ++day) {
    if (!solve(game)) return state.SkipWithError("a day could not be finished");
    game.takePlayed();
  }
}

// The first benchmark to run, since a process has only one peak.
void monthMemory(benchmark::State& state) {
  for (auto _ : state) {
    Drive game(launch());
    SDL_RenderClear(game.graphics().renderer());
    SDL_RenderFillRect(game.graphics().renderer(), nullptr);
    finishDrawing(game.graphics().renderer());
    const double bareWindow = peakMegabytes();
    game.afterFrame = [&game, frame = 0]() mutable {
      if (++frame % 60 == 0) draw(game);
    };
    playDays(state, game, kMonth);
    state.counters["MB_above_bare_window"] = peakMegabytes() - bareWindow;
  }
}

void undrawnSpeed(benchmark::State& state) {
  for (auto _ : state) {
    Drive game(launch());
    const auto start = Clock::now();
    playDays(state, game, 6);
    state.counters["times_real_time"] = game.now() * 1000 / millisecondsSince(start);
  }
}

void startToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const TemporaryFolder data;
    setenv("PELMORA_DATA", data.path.c_str(), 1);
    setenv("PELMORA_PROGRAM", (desktop::assetsBesideProgram().parent_path() / "pelmora").c_str(), 1);
    const auto start = Clock::now();
    const std::unique_ptr<FILE, int (*)(FILE*)> log(
        popen(
            R"(echo $$; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec "$PELMORA_PROGRAM" --data "$PELMORA_DATA" 2>&1)",
            "r"),
        pclose);
    std::array<char, 256> line{};
    const auto nextLine = [&] {
      return std::string_view(std::fgets(line.data(), line.size(), log.get()) ? line.data() : "");
    };
    const int process = std::stoi(std::string(nextLine()));
    std::string_view said;
    while (!(said = nextLine()).empty() && said.find("first frame") == said.npos) continue;
    state.SetIterationTime(millisecondsSince(start) / 1000);
    if (said.empty()) return state.SkipWithError("the game did not start");
    kill(process, SIGKILL);
  }
}

// From asking for a sound to its samples being in the mixer, each file heard for the first time: the effects, and the
// music that the home screen and the floor play.
void firstSound(benchmark::State& state) {
  for (auto _ : state) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const auto sound = desktop::openSoundDevice();
    const auto timed = [](auto play) {
      const auto start = Clock::now();
      play();
      return millisecondsSince(start);
    };
    constexpr std::array<std::string_view, 2> kMusic{"main screen.mp3", "level screen.mp3"};
    std::vector<double> effects, music;
    for (const auto& file : std::filesystem::directory_iterator(desktop::assetsBesideProgram())) {
      const std::filesystem::path& path = file.path();
      if (std::ranges::find(kMusic, path.filename()) != kMusic.end()) {
        music.push_back(timed([&] { sound->playMusic(path); }));
      } else if (path.extension() == ".mp3") {
        effects.push_back(timed([&] { sound->playEffect(1, path, false); }));
      }
    }
    std::ranges::sort(effects);
    state.counters["effect_median_ms"] = effects[effects.size() / 2];
    state.counters["effect_worst_ms"] = effects.back();
    state.counters["music_worst_ms"] = std::ranges::max(music);
  }
}

struct FrameTimes {
  std::vector<double> game, bare;
};

// Times every frame of the scene's game. One that brings the scene, or another, is an opening and does not count.
FrameTimes timeFrames(Drive& game) {
  const std::string scene = game.sceneName();
  FrameTimes times;
  Clock::time_point start;
  bool wasRunning = true;
  game.beforeFrame = [&] { start = Clock::now(); };
  game.afterFrame = [&] {
    const bool isRunning = game.sceneName() == scene;
    if (isRunning) draw(game);
    if (!std::exchange(wasRunning, isRunning) || !isRunning) return;
    times.game.push_back(millisecondsSince(start));
    times.bare.push_back(timeBareLoop(game));
  };
  game.waitUntil([&] { return game.sceneName() != scene; }, 10);  // a child looks first
  solve(game);
  game.beforeFrame = game.afterFrame = nullptr;
  return times;
}

void sceneSpeed(benchmark::State& state, std::string_view name) {
  for (auto _ : state) {
    Drive game(launch());
    draw(game);
    const auto start = Clock::now();
    game.open(name);
    draw(game);
    state.counters["open_ms"] = millisecondsSince(start);
    auto [frames, bare] = timeFrames(game);
    state.counters["x_bare"] = std::reduce(frames.begin(), frames.end()) / std::reduce(bare.begin(), bare.end());
    std::ranges::sort(frames);
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
  }
}

}  // namespace

int main(int count, char** words) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  engine::setLogSink([](std::string_view, std::string_view) {});
  const auto add = [](const std::string& name, auto... run) {
    return benchmark::RegisterBenchmark(name.c_str(), run...)->Iterations(1)->Unit(benchmark::kMillisecond);
  };
  add("month_memory", monthMemory);
  add("undrawn_speed", undrawnSpeed);
  benchmark::RegisterBenchmark("start_to_first_frame", startToFirstFrame)
      ->Iterations(5)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  add("first_sound", firstSound);
  for (const SceneClass& scene : sceneClasses()) add(std::string(scene.name), sceneSpeed, scene.name);
  benchmark::Initialize(&count, words);
  benchmark::RunSpecifiedBenchmarks();
}
