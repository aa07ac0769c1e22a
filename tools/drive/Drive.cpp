/*
 * Runs the game one fixed frame at a time, so game time is a count of frames. A touch goes through
 * feed(), which records a line, delivers the event and runs one frame. Frames spent waiting are
 * only counted, and record() turns the count into a wait line ahead of the next touch. Replaying
 * the lines therefore repeats the same events on the same frames.
 */
#include "tools/drive/Drive.h"

#include <charconv>
#include <utility>

#include "Classes/shell/StoredKeys.h"
#include "engine/Log.h"
#include "tools/drive/Scenes.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using namespace engine;

// The driver's clock stands at a quarter past nine, so that a run never depends on when it is made.
std::tm fixedTime() { return {.tm_min = 15, .tm_hour = 9, .tm_mday = 1, .tm_year = 120}; }

// Rounding matters for replays: a wait line carries six decimals, and the nearest whole number of
// frames recovers the count it was made from.
long framesIn(double seconds) { return std::lround(seconds / kFrameSeconds); }

// The shortest text that reads back as the same number.
std::string exact(float number) {
  // to_chars writes no terminator, so the text ends at the pointer it returns.
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.begin(), text.end(), number).ptr};
}

// Finger 0 is left out, as the command reader takes a missing finger for 0.
std::string fingerSuffix(int finger) { return finger == 0 ? "" : " " + std::to_string(finger); }

std::string touchLine(const char* verb, Point point, int finger) {
  return verb + (" " + exact(point.x)) + " " + exact(point.y) + fingerSuffix(finger);
}

}  // namespace

bool RecordingHost::callStatic(const HostMethod& method, const std::optional<std::string>& argument) {
  calls.push_back({method.name, argument.value_or("")});
  return DesktopHost::callStatic(method, argument);
}

bool RecordingHost::callInstance(const HostMethod& getter, const HostMethod& method) {
  // One call makes two entries, the getter first.
  calls.insert(calls.end(), {{getter.name, ""}, {method.name, ""}});
  return DesktopHost::callInstance(getter, method);
}

void RecordingHost::showMessage(const std::string& title, const std::string& text) {
  engine::log("message box", title + ": " + text);
}

// The initialisers fill ownGraphics_ and temporary_, which must stay declared ahead of graphics_
// and director_ so that they exist by then. The inverted seed gives the drive a different seed
// from the director's.
Drive::Drive(const Launch& launch)
    : graphics_(launch.graphics ? *launch.graphics
                                : ownGraphics_.emplace(launch.window, desktop::WindowMode::Offscreen)),
      director_({graphics_, launch.sound ? *launch.sound : silence_, launch.host ? *launch.host : host, launch.assets,
                 DataFolder(launch.data.empty() ? temporary_.emplace().path : launch.data, ownFiles()), storedType,
                 launch.window, launch.seed, fixedTime}),
      app_(startGame()),
      random_(~launch.seed) {
  // The hooks are set before the launch, so sounds played during it are recorded as well.
  director_.audio.onPlay = [this](std::string_view file) { sounds.emplace_back(file); };
  if (launch.beforeLaunch) launch.beforeLaunch();
  app_->applicationDidFinishLaunching();
  director_.settle();
}

void Drive::frame() {
  // Checked before the update, so a refused frame changes nothing.
  if (now() >= deadline) throw OutOfTime();
  if (beforeFrame) beforeFrame();
  director_.update(kFrameSeconds);
  ++frames_;
  if (afterFrame) afterFrame();
}

void Drive::record(std::string line) {
  // The wait has to come before the line that ended it. An empty line only writes out a pending
  // wait.
  if (const long frames = std::exchange(framesUnrecorded_, 0)) {
    played_.push_back("wait " + std::to_string(static_cast<double>(frames) * kFrameSeconds));
  }
  if (!line.empty()) played_.push_back(std::move(line));
}

std::vector<std::string> Drive::takePlayed() {
  record("");
  return std::exchange(played_, {});
}

void Drive::wait(double seconds) {
  waitUntil([] { return false; }, seconds);
}

bool Drive::waitUntil(const std::function<bool()>& done, double seconds) {
  for (long left = framesIn(seconds); left > 0 && !done(); --left) {
    frame();
    // Counted after frame(), so a frame refused at the deadline is not recorded.
    ++framesUnrecorded_;
  }
  return done();
}

void Drive::feed(std::string line, const std::function<void()>& event) {
  // frame() checks this too, but by then the line would be recorded and the event delivered.
  if (now() >= deadline) throw OutOfTime();
  record(std::move(line));
  event();
  frame();
}

void Drive::down(Point point, int finger) {
  feed(touchLine("down", point, finger), [&] {
    fingers_[finger] = point;
    director_.input.press(finger, point);
  });
}

void Drive::move(Point point, int finger) {
  feed(touchLine("move", point, finger), [&] {
    if (fingers_.contains(finger)) fingers_[finger] = point;
    director_.input.move(finger, point);
  });
}

void Drive::up(int finger) {
  feed("up" + fingerSuffix(finger), [&] {
    fingers_.erase(finger);
    director_.input.release(finger);
  });
}

void Drive::back() {
  director_.input.releaseKey(kBackKey);
  frame();
}

void Drive::tap(Point point) {
  down(point);
  up();
}

void Drive::slide(Point to, double seconds) {
  // Finger 0 must be down, or at() throws.
  const Point from = fingers_.at(0);
  // Even a time of zero makes one move, so the finger arrives. Five frames give the fractions 0.2,
  // 0.4, 0.6, 0.8 and 1.
  const long steps = std::max(1L, framesIn(seconds));
  for (long step = 1; step <= steps; ++step) move(lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
}

void Drive::drag(Point from, Point to, double seconds) {
  down(from);
  slide(to, seconds);
  up();
}

// Each up() removes its finger, which ends the loop. Past the deadline up() throws, so a caller
// has to reset the deadline first.
void Drive::liftFingers() {
  while (!fingers_.empty()) up(fingers_.begin()->first);
}

void Drive::open(std::string_view sceneClass) {
  // Looked up first, so an unknown name throws before anything is cleared.
  const SceneClass& known = findSceneClass(sceneClass);
  sounds.clear();
  host.calls.clear();
  director_.input.setEnabled(true);
  known.isMiniGame ? director_.push(known.create()) : director_.replace(known.create());
  frame();
}

void Drive::shot(const fs::path& file) {
  graphics_.drawScreen(director_.drawList());
  if (!graphics_.saveScreen(file)) throw std::runtime_error("cannot write " + file.string());
}

Scene& Drive::scene() const {
  if (!director_.runningScene()) throw std::runtime_error("the game has ended");
  return *director_.runningScene();
}

int Drive::randomInt(int least, int most) {
  // Counted in 64 bits, since the full int range holds 2^32 values. For -2 to 3 the count is 6 and
  // the remainders 0 to 5 give -2 to 3. The least must not exceed the most, or the count may be
  // zero.
  const auto count = static_cast<std::uint64_t>(std::int64_t{most} - least + 1);
  return static_cast<int>(least + static_cast<std::int64_t>(random_() % count));
}

}  // namespace drive
