/*
 * Builds the steps that change a node over time and the ones that combine them. A step is started
 * and then fed seconds frame by frame; advance returns nothing while it needs more time, and
 * otherwise the seconds it left over, which a sequence or repeat passes on to what comes next, so
 * chains do not lose time at frame borders. Timed steps turn elapsed time into a fraction, ease it
 * and hand it to apply. Start values are read when a step starts, not when it is built, so a step
 * can follow another or run again.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/Picture.h"

namespace engine {

void TimedStep::start(Node& node) {
  elapsed_ = 0;
  begin(node);
}

std::optional<double> TimedStep::advance(ActionRun& run, double seconds) {
  elapsed_ += seconds;
  // A step counts as over up to kMoment early, so rounding cannot cost it an extra frame. With a
  // duration of 0 the test fails at once and the division is never reached.
  if (elapsed_ + kMoment < duration_) {
    const auto t = static_cast<float>(elapsed_ / duration_);
    apply(run.node, ease_ ? ease_(t) : t);
    return std::nullopt;
  }
  // The last call gets exactly 1 and skips the ease, so a step ends on its target even where the
  // curve only comes close to 1.
  apply(run.node, 1);
  end(run.node);
  // Ending a moment early would make the difference negative, hence the floor at 0.
  return std::max(0.0, elapsed_ - duration_);
}

namespace {

// A step from whatever `read` gives when it starts.
template <class Read, class Write>
class Tween : public TimedStep {
 public:
  Tween(float seconds, Read read, Write write) : TimedStep(seconds), read_(read), write_(write) {}

 private:
  void begin(Node& node) override { from_ = std::invoke(read_, node); }
  void apply(Node& node, float t) override { write_(node, from_, t); }

  Read read_;
  Write write_;
  std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Write>
TimedAction tween(float seconds, Read read, Write write) {
  return std::make_unique<Tween<Read, Write>>(seconds, read, write);
}

// The tag is read only because a tween must read something. With no duration the first advance is
// also the last, so the effect runs once per start.
template <class Effect>
Action instant(Effect effect) {
  return tween(0, &Node::tag, [effect](Node& node, int, float) { effect(node); });
}

class Move : public TimedStep {
 public:
  using Path = std::function<Point(Point from, float t)>;
  Move(float seconds, Path path) : TimedStep(seconds), path_(std::move(path)) {}

 private:
  void begin(Node& node) override {
    from_ = last_ = node.position();
    drift_ = {};
  }
  // Whatever moved the node since the last call goes into the drift. If this step left it at x 10
  // and something else put it at 13, the drift is 3, and a path that now gives 20 sets 23. Two
  // moves at once thus add up, each seeing the other as drift.
  void apply(Node& node, float t) override {
    drift_ = drift_ + (node.position() - last_);
    last_ = path_(from_, t) + drift_;
    node.setPosition(last_);
  }

  Path path_;
  Point from_, last_;
  Point drift_;  // how far others have moved the node since the start
};

class Frames : public TimedStep {
 public:
  // The base is built before the member, so the size is read before the list is moved away.
  Frames(std::vector<std::string> frames, float secondsEach)
      : TimedStep(secondsEach * static_cast<float>(frames.size())), frames_(std::move(frames)) {}

 private:
  void begin(Node& node) override { apply(node, 0); }
  void apply(Node& node, float t) override {
    auto* picture = dynamic_cast<Picture*>(&node);
    if (!picture || frames_.empty()) return;
    // With 4 frames, t 0.5 gives index 2. The small addition keeps a product just under a whole
    // number from showing the earlier frame; t 1 gives 4, which the next line holds to the last
    // index, 3.
    const auto index = static_cast<std::size_t>(t * static_cast<float>(frames_.size()) + kMoment);
    picture->setPicture(frames_[std::min(index, frames_.size() - 1)]);
  }

  std::vector<std::string> frames_;
};

class Sequence : public Step {
 public:
  explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}
  void start(Node& node) override {
    current_ = 0;
    // Later steps start only when their turn comes, so each reads the node as the one before left
    // it.
    if (!steps_.empty()) steps_.front()->start(node);
  }
  std::optional<double> advance(ActionRun& run, double seconds) override {
    while (current_ < steps_.size()) {
      const auto left = steps_[current_]->advance(run, seconds);
      if (!left || run.stopped) return std::nullopt;
      // If 0.05 seconds came in and the step needed 0.02, the next one gets 0.03 within the same
      // frame.
      seconds = *left;
      if (++current_ < steps_.size()) steps_[current_]->start(run.node);
    }
    return seconds;
  }

 private:
  std::vector<Action> steps_;
  std::size_t current_ = 0;
};

class Together : public Step {
 public:
  explicit Together(std::vector<Action> steps) : steps_(std::move(steps)) {}
  void start(Node& node) override {
    ended_.assign(steps_.size(), false);
    for (const Action& step : steps_) step->start(node);
  }
  std::optional<double> advance(ActionRun& run, double seconds) override {
    double least = seconds;
    for (std::size_t i = 0; i < steps_.size() && !run.stopped; ++i) {
      // A timed step advanced after its end would apply its last value and call end again.
      if (ended_[i]) continue;
      const auto left = steps_[i]->advance(run, seconds);
      ended_[i] = left.has_value();
      // The smallest remainder belongs to the step that ended last: if two leave 0.08 and 0.03,
      // the group as a whole has 0.03 to spare.
      least = std::min(least, left.value_or(0));
    }
    if (std::ranges::count(ended_, false) > 0) return std::nullopt;
    return least;
  }

 private:
  std::vector<Action> steps_;
  std::vector<bool> ended_;
};

class Repeat : public Step {
 public:
  Repeat(Action step, std::uint64_t times) : step_(std::move(step)), times_(times) {}
  void start(Node& node) override {
    done_ = 0;
    // With 0 times the step is never started, and advance hands back all its seconds.
    if (times_ > 0) step_->start(node);
  }
  std::optional<double> advance(ActionRun& run, double seconds) override {
    constexpr int kMostPassesInAFrame = 1000;  // or a step that takes no time would hang the game
    for (int pass = 0; done_ < times_; ++pass) {
      // The seconds still left in this frame are dropped. The step has already been started for
      // its next pass, so the next frame goes on from there.
      if (pass == kMostPassesInAFrame) return std::nullopt;
      const auto left = step_->advance(run, seconds);
      if (!left || run.stopped) return std::nullopt;
      seconds = *left;
      if (++done_ < times_) step_->start(run.node);
    }
    return seconds;
  }

 private:
  Action step_;
  std::uint64_t times_;
  std::uint64_t done_ = 0;
};

// Clamped because an ease can push t outside 0 to 1, and converting a double beyond the byte's
// range is undefined. Fractions are cut off: from 255 to 0 at t 0.5 gives 127.
std::uint8_t channel(std::uint8_t from, std::uint8_t to, float t) {
  return static_cast<std::uint8_t>(std::clamp(from + (to - from) * static_cast<double>(t), 0.0, 255.0));
}

}  // namespace

TimedAction delay(float seconds) { return std::make_unique<TimedStep>(seconds); }

TimedAction moveTo(float seconds, Point target) {
  return std::make_unique<Move>(seconds, [=](Point from, float t) { return lerp(from, target, t); });
}

TimedAction moveBy(float seconds, Point offset) {
  return std::make_unique<Move>(seconds, [=](Point from, float t) { return from + offset * t; });
}

TimedAction jumpTo(float seconds, Point target, float height, int jumps) {
  return std::make_unique<Move>(seconds, [=](Point from, float t) {
    // Each hop is a parabola, 0 at both ends and the full height in its middle: with 2 jumps, t
    // 0.25 gives hop 0.5. At t 1 the hop is 0 again, so the node lands on the target.
    const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return lerp(from, target, t) + Point{0, 4 * height * hop * (1 - hop)};
  });
}

TimedAction scaleTo(float seconds, float x, float y) {
  return tween(
      seconds,
      [](Node& node) {
        return Point{node.scaleX(), node.scaleY()};
      },
      [=](Node& node, Point from, float t) { node.setScale(std::lerp(from.x, x, t), std::lerp(from.y, y, t)); });
}

TimedAction rotateTo(float seconds, float degrees) {
  return tween(seconds, &Node::rotation, [=](Node& node, float from, float t) {
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node turns through
    // 370, and the last call then sets the plain 10.
    node.setRotation(t == 1 ? degrees : from + std::remainder(degrees - from, 360.0f) * t);
  });
}

TimedAction rotateBy(float seconds, float degrees) {
  return tween(seconds, &Node::rotation,
               [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

TimedAction fadeTo(float seconds, std::uint8_t opacity) {
  return tween(seconds, &Node::opacity,
               [=](Node& node, std::uint8_t from, float t) { node.setOpacity(channel(from, opacity, t)); });
}

TimedAction tintTo(float seconds, Colour colour) {
  return tween(seconds, &Node::colour, [=](Node& node, Colour from, float t) {
    node.setColour(
        {channel(from.red, colour.red, t), channel(from.green, colour.green, t), channel(from.blue, colour.blue, t)});
  });
}

TimedAction blink(float seconds, int times) {
  return tween(seconds, &Node::isVisible, [=](Node& node, bool before, float t) {
    // Each blink is hidden for its first half and visible for its second; the last call restores
    // what the node was before.
    node.setVisible(t == 1 ? before : std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f);
  });
}

TimedAction progressTo(float seconds, float percent) {
  // On a node that is not a ProgressBar the reference cast throws std::bad_cast as the step
  // starts.
  return tween(
      seconds, [](Node& node) { return dynamic_cast<ProgressBar&>(node).percent(); },
      [=](Node& node, float from, float t) {
        dynamic_cast<ProgressBar&>(node).setPercent(std::lerp(from, percent, t));
      });
}

TimedAction animate(std::vector<std::string> frames, float secondsEach) {
  return std::make_unique<Frames>(std::move(frames), secondsEach);
}

TimedAction backOut(TimedAction action) {
  // Runs from 0 to about 1.1 near t 0.58, then falls back to 1. The ease is a plain function
  // pointer, so the lambda can capture nothing, and setting another ease replaces this one.
  action->setEase([](float t) {
    constexpr float kOvershoot = 1.7f;
    const float u = t - 1;
    return 1 + u * u * ((kOvershoot + 1) * u + kOvershoot);
  });
  return action;
}

TimedAction elasticInOut(TimedAction action) {
  action->setEase([](float t) {
    constexpr float kPeriod = 0.3f;
    const float u = 2 * t - 1;
    // The swing grows towards the middle, where it is 0.5 from either side, so the two halves meet
    // without a jump.
    const float swing = std::exp2(-10 * std::abs(u)) * std::cos(radians(360 * u / kPeriod)) / 2;
    return u < 0 ? swing : 1 - swing;
  });
  return action;
}

Action call(std::function<void()> function) {
  return instant([function = std::move(function)](Node&) { function(); });
}

Action place(Point position) {
  return instant([=](Node& node) { node.setPosition(position); });
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) { return std::make_unique<Sequence>(std::move(steps)); }
Action together(std::vector<Action> steps) { return std::make_unique<Together>(std::move(steps)); }
Action repeat(Action step, std::uint32_t times) { return std::make_unique<Repeat>(std::move(step), times); }
// At the pass limit per frame this count cannot run out in practice, so a step placed after it in
// a sequence never gets its turn.
Action forever(Action step) { return std::make_unique<Repeat>(std::move(step), UINT64_MAX); }

}  // namespace engine
