// Actions: values that say how a node changes over time. Hand one to Node::run.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Node;

// Two times closer than this are the same moment: it absorbs the rounding of 0.2f against twelve frames.
constexpr double kMoment = 1e-4;

// One action on one node. A step may stop the run that it belongs to; nothing after it then happens.
struct ActionRun {
  Node& node;
  bool stopped = false;
};

class Step {
 public:
  virtual ~Step() = default;
  // Called again for each pass of a repeat.
  virtual void start(Node& node) = 0;
  // Once the step has ended, returns the seconds that it did not need.
  virtual std::optional<double> advance(ActionRun& run, double seconds) = 0;
};

// The base of steps that last a set time, the game's own included.
class TimedStep : public Step {
 public:
  explicit TimedStep(float duration) : duration_(duration) {}
  void start(Node& node) final;
  std::optional<double> advance(ActionRun& run, double seconds) final;
  void setEase(float (*ease)(float)) { ease_ = ease; }

 protected:
  virtual void begin(Node&) {}
  // `t` runs from 0 to exactly 1.
  virtual void apply(Node&, float /*t*/) {}
  virtual void end(Node&) {}

 private:
  double duration_;
  double elapsed_ = 0;
  float (*ease_)(float) = nullptr;
};

using Action = std::unique_ptr<Step>;
using TimedAction = std::unique_ptr<TimedStep>;

TimedAction delay(float seconds);
// Moves and jumps add to whatever else moves the node meanwhile.
TimedAction moveTo(float seconds, Point target);
TimedAction moveBy(float seconds, Point offset);
TimedAction jumpTo(float seconds, Point target, float height, int jumps);
TimedAction scaleTo(float seconds, float x, float y);
inline TimedAction scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }
// Degrees, clockwise. rotateTo takes the short way.
TimedAction rotateTo(float seconds, float degrees);
TimedAction rotateBy(float seconds, float degrees);
TimedAction fadeTo(float seconds, std::uint8_t opacity);
inline TimedAction fadeIn(float seconds) { return fadeTo(seconds, 255); }
inline TimedAction fadeOut(float seconds) { return fadeTo(seconds, 0); }
TimedAction tintTo(float seconds, Colour colour);
TimedAction blink(float seconds, int times);
// For a ProgressBar.
TimedAction progressTo(float seconds, float percent);
// For a Picture, which takes each frame's size and keeps the last frame.
TimedAction animate(std::vector<std::string> frames, float secondsEach);

TimedAction backOut(TimedAction action);
TimedAction elasticInOut(TimedAction action);

// Steps that take no time. Like all others they happen in a frame, never inside Node::run.
Action call(std::function<void()> function);
template <class Object, class Base>
Action call(Object* object, void (Base::*member)()) {
  return call([=] { (object->*member)(); });
}
Action place(Point position);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> steps);
Action repeat(Action step, std::uint32_t times);
Action forever(Action step);

template <class... Steps>
std::vector<Action> listOf(Steps... steps) {
  std::vector<Action> list;
  (list.push_back(std::move(steps)), ...);
  return list;
}
template <class... Steps>
Action sequence(Action first, Steps... rest) {
  return sequence(listOf(std::move(first), std::move(rest)...));
}
template <class... Steps>
Action together(Action first, Steps... rest) {
  return together(listOf(std::move(first), std::move(rest)...));
}

}  // namespace engine
