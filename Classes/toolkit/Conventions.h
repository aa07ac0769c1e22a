// Names for the ways in which scenes keep their state in their nodes.
#pragma once

#include <cstdio>
#include <string>

#include "engine/Director.h"
#include "engine/Picture.h"
#include "engine/Skeleton.h"

using namespace engine;

// Opacity as state. The first two look the same.
constexpr std::uint8_t kTappable = 255;  // free, idle
constexpr std::uint8_t kOccupied = 254;  // reacting, placed, active
constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kClear = 0;

inline bool isTappable(const Node* node) { return node->opacity() == kTappable; }

// Marks a node as occupied, and frees it again after a time.
inline void occupyFor(Node* node, float seconds) {
  node->setOpacity(kOccupied);
  node->run(fadeIn(seconds));
}

// A node that runs an action is busy: a button ignores taps, and a cool-down clock holds back a voice.
inline bool isBusy(const Node* node) { return node->actionCount() > 0; }

// If the node is not busy, keeps it busy for a time and returns true.
inline bool claim(Node* node, float seconds) {
  if (isBusy(node)) return false;
  node->run(delay(seconds));
  return true;
}

// Pictures that are not in use wait far off screen.
constexpr Point kParked{100000, 100000};
inline void park(Node* node) { node->setPosition(kParked); }

// Where a touch lies in the node's parent, which is the space of its position and its box.
inline Point besideNode(const Node* node, const Touch& touch) { return node->parent()->toLocal(touch.location); }
inline bool isTouched(const Node* node, const Touch& touch) { return node->box().contains(besideNode(node, touch)); }

// The program-wide input switch.
inline void Touch_Enable() { input().setEnabled(true); }
inline void Touch_Disable() { input().setEnabled(false); }

// numbered("Veg_Move", 3) is "Veg_Move3.png".
inline std::string numbered(std::string_view stem, int number, std::string_view ending = ".png") {
  return std::string(stem) + std::to_string(number) + std::string(ending);
}

// For the shop's displays: 12.5 is "12.50".
inline std::string withTwoDecimals(float number) {
  std::array<char, 48> text{};
  std::snprintf(text.data(), text.size(), "%0.2f", number);
  return text.data();
}

// A new scene that holds one layer, which has a `kName` and builds itself in `init()`.
template <class SceneLayer>
std::unique_ptr<Scene> createScene() {
  auto scene = std::make_unique<Scene>(SceneLayer::kName);
  scene->template add<SceneLayer>()->init();
  return scene;
}
