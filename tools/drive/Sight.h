// What players and tests can see of the running scene. Places are on the screen.
#pragma once

#include <stdexcept>

#include "engine/Node.h"

namespace drive {

using engine::Node;
using engine::Point;
using Nodes = std::vector<const Node*>;

// Nodes whose file name begins with `prefix`, in drawing order: all of them, or those that can be seen on the screen.
Nodes allNodes(std::string_view prefix);
Nodes seenNodes(std::string_view prefix);
// The frontmost of them, or null.
const Node* anyNode(std::string_view prefix);
const Node* seenNode(std::string_view prefix);

// What a look throws when a player's target is not there: then its scene cannot be finished.
struct NotFound : std::runtime_error {
  NotFound() : std::runtime_error("a player's target is not there") {}
};
// The node, which must be there: null throws NotFound. centreOf and onScreenBeside look through it.
const Node& found(const Node* node);

// Shown, not clear, and at least partly on the screen.
bool isSeen(const Node* node);
Point centreOf(const Node* node);
// Where a point of the node's parent lies on the screen.
Point onScreenBeside(const Node* node, Point point);
// The texts of the labels that can be seen, in drawing order.
std::vector<std::string> seenTexts();

// Of the running mini-game: fully up.
bool isBoardUp();
bool isQuitPopupUp();

}  // namespace drive
