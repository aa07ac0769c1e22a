/*
 * Drains SDL's queue once per pump() and passes each event on as a press, move, release, back key
 * or lifecycle callback. Places are scaled to the engine's window, whatever the real one's size.
 * The finger list and minimised_ carry state between events, so that presses and background calls
 * stay paired.
 */
#include "platform/desktop/EventPump.h"

#include <algorithm>

#include "Classes/shell/GameApp.h"
#include "engine/Director.h"

namespace desktop {
namespace {

using engine::input;

// Fingers are numbered from 0, so the mouse cannot clash with one.
constexpr int kMouse = -1;
// Marks the place of a lifted finger. Erasing it instead would renumber the fingers after it while
// they are still down.
constexpr SDL_FingerID kFreePlace = INT64_MIN;

// SDL counts y from the top and the engine from the bottom, so 0.25 becomes 0.75 of the height.
engine::Point fromFractions(float x, float y) { return {x * engine::kWindow.width, (1 - y) * engine::kWindow.height}; }

}  // namespace

bool EventPump::pump() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    handle(event);
  }
  return true;
}

engine::Point EventPump::fromPixels(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  return fromFractions(static_cast<float>(x) / width, static_cast<float>(y) / height);
}

void EventPump::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also makes mouse events out of touches; letting them through would count one touch
      // twice.
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
      if (event.type == SDL_MOUSEBUTTONUP) return input().release(kMouse);
      return input().press(kMouse, fromPixels(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) input().move(kMouse, fromPixels(event.motion.x, event.motion.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return handleFinger(event.tfinger);
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        input().releaseKey(engine::kBackKey);
      }
      return;
    case SDL_WINDOWEVENT:
      return handleWindow(event.window);
  }
}

void EventPump::handleFinger(const SDL_TouchFingerEvent& event) {
  // A touch pad's fingers move the pointer; they are not places in the window.
  if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
  const bool lands = event.type == SDL_FINGERDOWN;
  auto place = std::ranges::find(fingers_, event.fingerId);
  // The lowest free place is used again. If fingers 0 and 1 are down and 0 lifts, the next to land
  // becomes 0 while the other stays 1.
  if (place == fingers_.end() && lands) place = std::ranges::find(fingers_, kFreePlace);
  if (place == fingers_.end() && lands) place = fingers_.insert(place, kFreePlace);
  // A move or lift of a finger that is not listed, such as one let go by releaseAll(), is dropped.
  if (place == fingers_.end()) return;
  const int finger = static_cast<int>(place - fingers_.begin());
  *place = event.type == SDL_FINGERUP ? kFreePlace : event.fingerId;
  if (lands) return input().press(finger, fromFractions(event.x, event.y));
  // A lift moves first, so that the release happens where the finger left the glass.
  input().move(finger, fromFractions(event.x, event.y));
  if (event.type == SDL_FINGERUP) input().release(finger);
}

void EventPump::handleWindow(const SDL_WindowEvent& event) {
  // Either event can end a minimised state, and both also occur without one, so minimised_ decides
  // whether the game is told.
  const bool restored = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    releaseAll();
  } else if (event.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
    releaseAll();
    minimised_ = true;
    app_.applicationDidEnterBackground();
  } else if (restored && minimised_) {
    minimised_ = false;
    app_.applicationWillEnterForeground();
  }
}

void EventPump::releaseAll() {
  // Starts at kMouse to let go of the mouse too, and must run before the list that gives the
  // numbers is cleared.
  for (int finger = kMouse; finger < std::ssize(fingers_); ++finger) input().release(finger);
  fingers_.clear();
}

}  // namespace desktop
