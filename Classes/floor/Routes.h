// The customers' ways between the entrance and the eight places where they wait.
#pragma once

#include "Classes/toolkit/Conventions.h"

// A turn and a change of z, both optional, and then a straight walk.
struct Leg {
  // Against the way that the customer faced when the whole walk began.
  enum class Turn { None, Mirror, Restore };
  static constexpr int kSameZ = 0;

  float seconds;
  Point to;
  int z = kSameZ;
  Turn turn = Turn::None;
};

struct Route {
  int customerTag;      // picks the mini-game
  int thinkingPicture;  // these two number their files differently
  int wishCard;
  int doorZ;
  float secondsOutside;     // on the way out, from the door to the waiting place
  std::vector<Leg> legsIn;  // they end on the stand point
  std::vector<Leg> legsOut;
};

constexpr int kAreaTypes = 8;
// Null unless the type is 1 to kAreaTypes.
const Route* routeOf(int areaType);

// The legs as one action, for a figure whose x scale is now `facing`.
Action walk(std::span<const Leg> legs, float facing);
