// How fast and how large the game is, drawn at 1280 x 768 by the software GL driver. The README explains the columns.
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>
#include <utility>

#include "Classes/toolkit/Tunes.h"
#include "engine/Audio.h"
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

// The peak so far, with a bare window of this size opened and drawn into by the game's renderer.
double bareWindowPeak(engine::Size window) {
  desktop::SdlGraphics bare(window, desktop::WindowMode::Offscreen);
  SDL_RenderClear(bare.renderer());
  SDL_RenderFillRect(bare.renderer(), nullptr);
  finishDrawing(bare.renderer());
  return peakMegabytes();
}

// The first benchmark to run, since a process has only one peak. The bare window comes before anything of the game.
void monthMemory(benchmark::State& state) {
  for (auto _ : state) {
    const Launch month = launch();
    const double bareWindow = bareWindowPeak(month.window);
    Drive game(month);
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

// What the mixer hands the device, watched on the mixer's thread: how many mixes it has made and when the last ended,
// and whether one has held any sound since `heard` was cleared.
struct Output {
  std::atomic<int> mixes = 0;
  std::atomic<Clock::time_point> mixedAt;
  std::atomic<bool> heard = true;
};

void listen(void* output, Uint8* stream, int bytes) {
  auto& out = *static_cast<Output*>(output);
  if (!out.heard && std::any_of(stream, stream + bytes, [](Uint8 byte) { return byte != 0; })) out.heard = true;
  out.mixedAt = Clock::now();
  ++out.mixes;
}

// Waits a second at most.
bool waitFor(const std::function<bool()>& done) {
  using namespace std::chrono_literals;
  for (const auto deadline = Clock::now() + 1s; !done(); std::this_thread::sleep_for(100us)) {
    if (Clock::now() > deadline) return false;
  }
  return true;
}

// When the next mix ends.
std::optional<Clock::time_point> nextMix(Output& out) {
  const int before = out.mixes;
  if (!waitFor([&] { return out.mixes > before; })) return {};
  return out.mixedAt.load();
}

// The time from one mix to the next, over eight of them.
std::optional<Clock::duration> mixPeriod(Output& out) {
  constexpr int kMixes = 8;
  const auto first = nextMix(out);
  auto last = first;
  for (int mix = 0; mix < kMixes && last; ++mix) last = nextMix(out);
  if (!last) return {};
  return (*last - *first) / kMixes;
}

// Milliseconds that the ask takes, or nothing if the sound is not heard after it. What played before has been stopped,
// and the ask comes just after a mix, so that the mixer's next one neither holds it up nor sounds before it.
std::optional<double> untilReady(Output& out, const std::function<void()>& ask) {
  if (!nextMix(out)) return {};
  out.heard = false;
  const auto asked = Clock::now();
  ask();
  const double ready = millisecondsSince(asked);
  if (!waitFor([&] { return out.heard.load(); })) return {};
  return ready;
}

struct FirstSounds {
  std::vector<double> effects, music;
};

// Every sound of the pack asked for in turn, each once the one before has stopped; nothing if one is not heard.
std::optional<FirstSounds> timeFirstSounds(engine::Audio& audio, Output& out) {
  FirstSounds times;
  for (const auto& file : std::filesystem::directory_iterator(desktop::assetsBesideProgram())) {
    const std::string name = file.path().filename();
    if (file.path().extension() != ".mp3") continue;
    audio.stopAllEffects();
    audio.stopMusic();
    const auto ready = untilReady(out, [&] {
      if (isTune(name)) {
        audio.playMusic(name);
      } else {
        audio.play(name);
      }
    });
    if (!ready) return {};
    (isTune(name) ? times.music : times.effects).push_back(*ready);
  }
  return times;
}

// Each sound of the pack asked for the first time, the game's way through engine::Audio and the real device, timed
// from the ask until its samples are where the mixer takes them: an effect read, checked and decoded whole onto a
// channel; the music that the home screen and the floor play read, checked and handed to the mixer with its decoder
// open, from which the mixer decodes it a buffer at a time as it mixes. A touch comes at any point of the mixer's
// period, so the longest that a sound waits until the mixer takes it is the slowest of them and one period.
void firstSound(benchmark::State& state) {
  for (auto _ : state) {
    Drive game(launch());  // for the assets' pictures, which no sound needs
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const auto device = desktop::openSoundDevice();
    engine::Assets assets(desktop::assetsBesideProgram(), game.graphics());
    engine::Audio audio(*device, assets);
    Output out;
    Mix_SetPostMix(listen, &out);
    const auto period = mixPeriod(out);
    auto times = period ? timeFirstSounds(audio, out) : std::nullopt;
    Mix_SetPostMix(nullptr, nullptr);
    if (!times) return state.SkipWithError("a sound was not heard");
    const double periodMs = std::chrono::duration<double, std::milli>(*period).count();
    std::ranges::sort(times->effects);
    const double slowest = std::max(times->effects.back(), std::ranges::max(times->music));
    state.counters["mix_period_ms"] = periodMs;
    state.counters["effect_median_ms"] = times->effects[times->effects.size() / 2];
    state.counters["effect_worst_ms"] = times->effects.back();
    state.counters["music_worst_ms"] = std::ranges::max(times->music);
    state.counters["worst_wait_ms"] = slowest + periodMs;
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
