/*
 * Keeps timers in a list and runs them in two steps: advance() reports the serials that ran out,
 * and fire() looks each up again.
 */
#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Action.h"

namespace engine {

Serial nextSerial() {
  static Serial last = 0;
  return ++last;
}

bool Scheduler::Timer::runsOut(double seconds) {
  left -= seconds;
  return left < kMoment;
}

void Scheduler::add(Callback callback, float seconds, bool repeats) {
  if (!isPending(callback)) timers_.push_back({std::move(callback), nextSerial(), seconds, seconds, repeats});
}

void Scheduler::cancel(const Callback& callback) {
  std::erase_if(timers_, [&](const Timer& timer) { return timer.callback == callback; });
}

bool Scheduler::isPending(const Callback& callback) const {
  return std::ranges::find(timers_, callback, &Timer::callback) != timers_.end();
}

void Scheduler::fire(Serial serial) {
  const auto timer = std::ranges::find(timers_, serial, &Timer::serial);
  if (timer == timers_.end()) return;
  // Copied, since the callback may change the list and the erase destroys the timer.
  const Callback callback = timer->callback;
  if (timer->repeats) {
    // Carries the overrun: period 1 and left -0.25 give 0.75. Longer delays are cut to 0, not made
    // up.
    timer->left = std::max(0.0, timer->left + timer->period);
  } else {
    timers_.erase(timer);
  }
  callback();
}

}  // namespace engine
