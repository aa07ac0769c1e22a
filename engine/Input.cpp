/*
 * Turns presses, moves and releases into calls on the listeners of the running scene's nodes,
 * front to back. A press records the finger and the nodes that took it, and later moves and the
 * release go to those holders alone. move() merely notes the latest point; deliverMoves() passes
 * it on, for all fingers or for the one about to lift.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {
namespace {

// A point beyond the window counts as on its edge: x = 1030 becomes 1024.
Point clamped(Point p) { return {std::clamp(p.x, 0.0f, kWindow.width), std::clamp(p.y, 0.0f, kWindow.height)}; }

bool has(const std::vector<Node*>& nodes, const Node* node) { return std::ranges::find(nodes, node) != nodes.end(); }

}  // namespace

bool Input::isOpen() const { return enabled_ && director_.takesInput(); }

bool Input::holdsAFinger(const Node* node) const {
  return std::ranges::any_of(fingers_, [=](const Finger& finger) { return has(finger.holders, node); });
}

std::vector<Node*> Input::listeningNodes() const {
  if (!isOpen()) return {};
  std::vector<Node*> nodes = director_.runningScene()->flattened();
  // Callers dereference listeners_ unchecked, which holds because nodes without any are dropped
  // here.
  std::erase_if(nodes, [](const Node* node) { return !node->listeners_; });
  std::ranges::reverse(nodes);
  return nodes;
}

std::vector<Input::Finger>::iterator Input::find(int finger) {
  return std::ranges::find(fingers_, finger, [](const Finger& entry) { return entry.touch.finger; });
}

void Input::forget(const Node& node) {
  for (Finger& finger : fingers_) std::erase(finger.holders, &node);
}

void Input::press(int finger, Point location) {
  // Ends a touch still recorded under this number, so that find() never has two entries to choose
  // from.
  release(finger);
  if (!multiTouch_ && !fingers_.empty()) return;
  const Touch touch{finger, clamped(location), clamped(location)};
  fingers_.push_back({touch, touch.location, {}});
  for (Node* node : listeningNodes()) {
    if (!director_.takesInput()) break;
    const Listeners& listeners = *node->listeners_;
    // A node with `allBegan` holds every finger that reaches it; one with `began` must accept the
    // finger and hold no other.
    if (listeners.allBegan) {
      listeners.allBegan({&touch, 1});
    } else if (!listeners.began || holdsAFinger(node) || !listeners.began(touch)) {
      continue;
    }
    fingers_.back().holders.push_back(node);
    if (listeners.swallows) break;
  }
  director_.settle();
}

void Input::move(int finger, Point location) {
  if (const auto entry = find(finger); entry != fingers_.end()) entry->latest = clamped(location);
}

void Input::deliverMoves() { deliverMoves(fingers_); }

void Input::deliverMoves(std::span<Finger> moving) {
  if (std::ranges::all_of(moving, [](const Finger& finger) { return finger.latest == finger.touch.location; })) return;
  // Done for all fingers, not just the moving ones: a finger that went from 10 to 20 last time and
  // now rests gets previous = 20, and so no longer counts as moved.
  for (Finger& finger : fingers_) finger.touch.previous = finger.touch.location;
  for (Finger& finger : moving) finger.touch.location = finger.latest;
  for (Node* node : listeningNodes()) {
    std::vector<Touch> held;
    for (const Finger& finger : fingers_) {
      if (has(finger.holders, node)) held.push_back(finger.touch);
    }
    const bool anyMoved =
        std::ranges::any_of(held, [](const Touch& touch) { return touch.location != touch.previous; });
    if (!anyMoved || !director_.takesInput()) continue;
    if (node->listeners_->allMoved) node->listeners_->allMoved(held);
    if (node->listeners_->moved) node->listeners_->moved(held.front());
  }
  director_.settle();
}

void Input::release(int finger) {
  director_.settle();
  const auto entry = find(finger);
  if (entry == fingers_.end()) return;
  // Delivers a move still waiting for the next frame, so that holders hear of the final location
  // before the lift.
  deliverMoves({entry, 1});
  // The record goes before the end listeners run, so by then this finger no longer counts in
  // holdsAFinger().
  const Finger lifted = std::move(*entry);
  fingers_.erase(entry);
  for (Node* node : listeningNodes()) {
    if (!has(lifted.holders, node) || !director_.takesInput()) continue;
    if (node->listeners_->allEnded) node->listeners_->allEnded({&lifted.touch, 1});
    if (node->listeners_->ended) node->listeners_->ended(lifted.touch);
  }
  director_.settle();
}

void Input::releaseKey(int key) {
  director_.settle();
  for (Node* node : listeningNodes()) {
    if (node->listeners_->keyReleased && director_.takesInput()) node->listeners_->keyReleased(key);
  }
  director_.settle();
}

}  // namespace engine
