// The whole game with no window and no sound device, on a fixed clock. It draws only for a screenshot.
#pragma once

#include <random>

#include "Classes/shell/GameApp.h"
#include "engine/Director.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/SdlGraphics.h"
#include "platform/desktop/SdlSound.h"
#include "tools/drive/TemporaryFolder.h"

namespace drive {

using engine::Point;

class RecordingHost : public desktop::DesktopHost {
 public:
  struct Call {
    std::string method;
    std::string argument;
  };
  bool callStatic(const engine::HostMethod& method, const std::optional<std::string>& argument) override;
  bool callInstance(const engine::HostMethod& getter, const engine::HostMethod& method) override;
  void showMessage(const std::string& title, const std::string& text) override;

  std::vector<Call> calls;

 private:
  void close() override {}  // the driver ends with its commands
};

struct Launch {
  std::uint32_t seed = 1;
  std::filesystem::path data;  // empty: a fresh temporary folder
  std::filesystem::path assets;
  engine::Size window{1280, 768};
  desktop::SdlGraphics* graphics = nullptr;  // null: an offscreen one of the window's size
  engine::Host* host = nullptr;              // null: the recording one
  engine::SoundDevice* sound = nullptr;      // null: silence
  // Runs once the director exists, before the game launches.
  std::function<void()> beforeLaunch;
};

// One exists at a time. Faults in what it is asked to do throw std::runtime_error.
class Drive {
 public:
  // What a frame or a touch throws once game time has reached the deadline.
  struct OutOfTime : std::runtime_error {
    OutOfTime() : std::runtime_error("out of time") {}
  };

  explicit Drive(const Launch& launch);

  void wait(double seconds);
  // Runs frames until `done`, for at most `seconds`. Returns whether it came true.
  bool waitUntil(const std::function<bool()>& done, double seconds);
  // Each is one event through the real input path, then one frame. Points are on the screen.
  void down(Point point, int finger = 0);
  void move(Point point, int finger = 0);
  void up(int finger = 0);
  void back();

  void tap(Point point);
  // Carries finger 0 on from where it is, with one move a frame.
  void slide(Point to, double seconds);
  void drag(Point from, Point to, double seconds = 0.5);
  void liftFingers();

  // Switches input on and shows a scene by its class name: a mini-game is pushed, the others replace.
  void open(std::string_view sceneClass);
  void shot(const std::filesystem::path& file);

  engine::Scene& scene() const;
  const std::string& sceneName() const { return scene().name(); }
  // Game time since the launch.
  double now() const { return static_cast<double>(frames_) * engine::kFrameSeconds; }
  // The down, move, up and wait lines since the last call, which replay the same game.
  std::vector<std::string> takePlayed();
  // For players and the toddler, so that they draw nothing from the game's numbers. Both ends included.
  int randomInt(int least, int most);

  desktop::SdlGraphics& graphics() { return graphics_; }
  GameApp& app() { return *app_; }
  std::vector<std::string> sounds;  // these two since the last open
  RecordingHost host;
  std::function<void()> beforeFrame, afterFrame;
  double deadline = std::numeric_limits<double>::infinity();  // game time, as now() gives it

 private:
  void frame();
  void record(std::string line);
  // Records the line, delivers the event and runs a frame; or, once the deadline is reached, none of the three.
  void feed(std::string line, const std::function<void()>& event);

  std::optional<TemporaryFolder> temporary_;
  std::optional<desktop::SdlGraphics> ownGraphics_;
  desktop::SdlGraphics& graphics_;
  desktop::Silence silence_;
  engine::Director director_;
  std::unique_ptr<GameApp> app_;
  std::mt19937 random_;
  std::map<int, Point> fingers_;
  std::vector<std::string> played_;
  long frames_ = 0;
  long framesUnrecorded_ = 0;
};

}  // namespace drive
