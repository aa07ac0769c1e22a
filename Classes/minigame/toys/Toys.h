// The six kinds of toy that both games of the toy corner show, three of each, two kinds to a shelf.
#pragma once

#include "Classes/toolkit/Conventions.h"

enum ToyKind { kPenguin = 1, kTeddy, kPanda, kRobot, kHeroDoll, kBunny };

constexpr int kToyKinds = 6;
constexpr int kToysOfAKind = 3;
constexpr int kShelfToys = kToyKinds * kToysOfAKind;

// Shelf toys count from 0, left to right and top to bottom.
constexpr ToyKind kindOfShelfToy(int index) { return static_cast<ToyKind>(index / kToysOfAKind + 1); }

inline std::string toyFile(ToyKind kind) { return numbered("phasetoyview_toy", kind); }
inline std::string toyShadowFile(ToyKind kind) { return numbered("phasetoyview_toy", kind, "Shadow.png"); }

// Adds balloon 1 or 2, which leans out to the right or the left from the end of its string.
Picture* createBalloon(Node* parent, int number, Point stringEnd);
