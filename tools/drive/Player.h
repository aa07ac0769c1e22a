// Scripted players. A player sees the scene graph, acts only by touch, and starts from whatever state it finds.
#pragma once

#include "tools/drive/Drive.h"
#include "tools/drive/Sight.h"

namespace drive {

// Plays its scene to the end, and returns whether it got there.
using Player = std::function<bool(Drive&)>;

// Seconds of game time in which a player finishes its scene, the floor's whole day with its mini-games included.
// Whatever the art does to a player's loops, its frames stop there.
constexpr double kPlayerBudget = 1800;

// One of these in a file of players/ gives a scene its player.
struct PlayerOf {
  PlayerOf(std::string_view sceneClass, Player player);
};

// A mini-game's player, from one move: a look at the scene and at most a few gestures. The move is made again and
// again, with input on and the quit pop-up closed, until the completion board is up.
Player untilTheBoard(std::function<void(Drive&)> move);

// One of the nodes, drawn from the drive's numbers; null if there are none.
const Node* anyOf(Drive& drive, const Nodes& nodes);

bool hasPlayer(std::string_view sceneClass);
// Lets the running scene's player play. False if it has none, or if that cannot finish within a budget of game time
// or cannot find what it needs. It leaves no finger down.
bool solve(Drive& drive);

// Leaves the running mini-game by the board's OK, or else by the back button and yes. Returns whether it is gone.
bool leaveMiniGame(Drive& drive);

// A toddler: random taps, double taps, flicks and drags, but no tap that would end the visit.
void mash(Drive& drive, double seconds);

}  // namespace drive
