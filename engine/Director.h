// Runs the scenes and owns the services that they share. One exists at a time; the free functions below reach it.
#pragma once

#include <mutex>
#include <random>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Scene.h"
#include "engine/Settings.h"

namespace engine {

constexpr double kFrameSeconds = 1.0 / 60;

enum class SceneChange { Replace, Push, Pop };

class Director {
 public:
  explicit Director(Platform platform);
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  // Changes wait until the current event or frame is over. Popping the last scene ends the run.
  void replace(std::unique_ptr<Scene> scene) { changes_.push_back({SceneChange::Replace, std::move(scene)}); }
  void push(std::unique_ptr<Scene> scene) { changes_.push_back({SceneChange::Push, std::move(scene)}); }
  void pop() { changes_.push_back({SceneChange::Pop, nullptr}); }
  Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
  int depth() const { return static_cast<int>(stack_.size()); }
  // Hears of each change from one scene to another, as it happens.
  std::function<void(SceneChange, Scene& leaving, Scene& coming)> onSceneChange;

  // One frame: touch moves, actions, ticks, callbacks.
  void update(double seconds);
  DrawList drawList() const;
  void setPaused(bool paused) { paused_ = paused; }
  // Carries out the scene changes that are waiting, and frees the nodes that were removed.
  void settle();
  // From any thread: runs `task` at the start of the next frame.
  void post(std::function<void()> task);

  const Platform platform;
  Assets assets;
  Audio audio;
  Settings settings;
  Input input;
  std::mt19937 random;

 private:
  friend class Node;
  friend class Input;

  struct Change {
    SceneChange kind;
    std::unique_ptr<Scene> scene;
  };

  void apply(Change change);
  void runPosted();
  void advance(double seconds);
  bool takesInput() const;
  void discard(std::unique_ptr<Node> node) { discarded_.push_back(std::move(node)); }
  void dropFingers(Node& root);

  std::vector<std::unique_ptr<Scene>> stack_;
  std::vector<Change> changes_;
  std::vector<std::unique_ptr<Node>> discarded_;
  std::vector<Node*> frameNodes_;  // kept only to spare an allocation each frame
  std::mutex postedLock_;
  std::vector<std::function<void()>> posted_;
  bool paused_ = false;
};

Director& director();
inline Assets& assets() { return director().assets; }
inline Audio& audio() { return director().audio; }
inline Settings& settings() { return director().settings; }
inline Input& input() { return director().input; }
inline Host& host() { return director().platform.host; }
inline std::uint32_t random32() { return static_cast<std::uint32_t>(director().random()); }

}  // namespace engine
