// A node's pending callbacks: at most one for each member function of each object.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Callback {
 public:
  template <class Object, class Base>
  Callback(Object* object, void (Base::*member)())
      : object_(static_cast<Base*>(object)),
        member_(std::bit_cast<MemberBytes>(member)),
        call_([=] { (object->*member)(); }) {}

  void operator()() const { call_(); }
  bool operator==(const Callback& other) const { return object_ == other.object_ && member_ == other.member_; }

 private:
  using MemberBytes = std::array<char, sizeof(void (Callback::*)())>;
  const void* object_;
  MemberBytes member_;
  std::function<void()> call_;
};

// Counts up through the run. It orders timers and actions, and tells which were started in the current frame.
using Serial = std::uint64_t;
Serial nextSerial();

class Scheduler {
 public:
  // Does nothing if the callback is pending already.
  void add(Callback callback, float seconds, bool repeats);
  void cancel(const Callback& callback);
  void cancelAll() { timers_.clear(); }
  bool isPending(const Callback& callback) const;

  // Counts down the timers armed before `frame` and calls `due` with each one that has run out.
  template <class Due>
  void advance(double seconds, Serial frame, Due due) {
    for (Timer& timer : timers_) {
      if (timer.serial < frame && timer.runsOut(seconds)) due(timer.serial);
    }
  }
  // Does nothing if the timer has been cancelled since it ran out.
  void fire(Serial serial);

 private:
  struct Timer {
    Callback callback;
    Serial serial;
    double left;
    double period;
    bool repeats;

    bool runsOut(double seconds);
  };
  std::vector<Timer> timers_;
};

}  // namespace engine
