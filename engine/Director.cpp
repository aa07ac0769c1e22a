/*
 * Drives the game frame by frame and keeps the stack of scenes, whose top one runs. Scene changes,
 * removed nodes and posted tasks are queued, and update works through the queues at fixed points,
 * so that no scene or node disappears while a frame is still walking over it.
 */
#include "engine/Director.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {
namespace {

Director* current = nullptr;

Transition* asTransition(Scene* scene) { return dynamic_cast<Transition*>(scene); }

}  // namespace

Director& director() { return *current; }

Director::Director(Platform outside)
    : platform(std::move(outside)),
      assets(platform.assetFolder, platform.graphics),
      audio(platform.sound, assets),
      settings(platform.dataFolder, platform.storedType),
      input(*this),
      random(platform.seed) {
  assert(!current);
  current = this;
}

Director::~Director() {
  // Nodes may use the services as they go.
  changes_.clear();
  stack_.clear();
  discarded_.clear();
  current = nullptr;
}

bool Director::takesInput() const {
  return !stack_.empty() && changes_.empty() && !paused_ && !asTransition(runningScene());
}

void Director::dropFingers(Node& root) {
  for (const Node* node : root.flattened()) input.forget(*node);
}

void Director::apply(Change change) {
  Scene* leaving = runningScene();
  // Keeps a scene taken off the stack alive to the end of this call, since the lines below still
  // use it.
  std::unique_ptr<Scene> left;
  if (leaving && change.kind != SceneChange::Push) {
    left = std::move(stack_.back());
    stack_.pop_back();
  }
  if (change.scene) stack_.push_back(std::move(change.scene));
  Scene* coming = runningScene();
  if (leaving) dropFingers(*leaving);
  if (leaving && coming && onSceneChange) onSceneChange(change.kind, *leaving, *coming);
  // Must come before the next test: when one transition follows another, input has to end up
  // disabled.
  if (asTransition(leaving)) input.setEnabled(true);
  if (Transition* transition = asTransition(coming)) {
    input.setEnabled(false);
    if (left && change.kind == SceneChange::Replace) transition->begin(std::move(left));
  }
}

void Director::settle() {
  // Both queues are emptied before they are walked, so a change requested meanwhile waits for the
  // next settle. Fingers are dropped while the nodes still exist.
  for (const auto& node : std::exchange(discarded_, {})) dropFingers(*node);
  for (Change& change : std::exchange(changes_, {})) apply(std::move(change));
}

void Director::post(std::function<void()> task) {
  const std::scoped_lock lock(postedLock_);
  posted_.push_back(std::move(task));
}

void Director::runPosted() {
  std::unique_lock lock(postedLock_);
  const auto tasks = std::exchange(posted_, {});
  // Unlocked before the tasks run, so a task can itself post; that one runs in the next frame.
  lock.unlock();
  for (const auto& task : tasks) task();
}

void Director::update(double seconds) {
  settle();
  runPosted();
  input.deliverMoves();
  if (!paused_ && !stack_.empty()) advance(seconds);
  settle();
}

void Director::advance(double seconds) {
  const Serial frame = nextSerial();
  frameNodes_.clear();
  runningScene()->collect(frameNodes_);
  // Actions finish on all nodes before the first tick, so ticks see this frame's positions.
  for (Node* node : frameNodes_) {
    if (!node->actions_.empty()) node->advanceActions(seconds, frame);
  }
  // Timers are gathered from all nodes and then sorted by serial, so they fire in that order and
  // not in the order of the scene tree.
  std::vector<std::pair<Serial, Node*>> due;
  for (Node* node : frameNodes_) {
    node->tick(static_cast<float>(seconds));
    node->scheduler_.advance(seconds, frame, [&](Serial timer) { due.emplace_back(timer, node); });
  }
  std::ranges::sort(due);
  for (const auto& [timer, node] : due) node->scheduler_.fire(timer);
}

DrawList Director::drawList() const {
  DrawList list;
  if (Scene* scene = runningScene()) scene->draw(list, {});
  return list;
}

}  // namespace engine
