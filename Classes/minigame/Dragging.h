// Moves add up, so a thing that is caught while it glides would land beside its place, or even out of reach.
// With these two the finger, or the latest glide, always wins.
#pragma once

#include "Classes/toolkit/Conventions.h"

constexpr int kGlideTag = 7001;

// Runs an action that moves the node, in place of its last glide.
inline void glide(Node* node, Action move) {
  node->stopActions(kGlideTag);
  node->run(std::move(move), kGlideTag);
}

// Ends the node's glide and puts it at the finger, plus `offset`.
inline void followFinger(Node* node, const Touch& touch, Point offset = {}) {
  node->stopActions(kGlideTag);
  node->setPosition(besideNode(node, touch) + offset);
}
