/*
 * Holds the ways in and out of each area as legs and turns them into actions. routeOf picks an
 * area's row, and walk chains a list of legs for one figure. The rows are constant and the
 * figure's facing enters only in walk, so customers can share them.
 */
#include "Classes/floor/Routes.h"

#include "Classes/toolkit/TimedActions.h"

namespace {

using enum Leg::Turn;

// A way out begins with a leg to the stand point itself: the customer lingers.
const std::array<Route, kAreaTypes> kRoutes{{
    // checkout
    {8, 7, 4, 8, 1, {{1, {372, 325}}}, {{1, {372, 325}}}},
    // household goods
    {1, 1, 5, 10, 1, {{2, {129, 272}}}, {{2, {129, 272}}}},
    // fresh produce
    {2,
     5,
     7,
     8,
     1,
     {{1.5f, {372, 325}}, {1, {412, 182}, 10, Mirror}, {1.5f, {292, 107}, 12, Restore}},
     {{1.5f, {292, 107}}, {1, {412, 182}, 12, Restore}, {1.5f, {372, 325}, 10, Mirror}}},
    // weighing
    {7,
     8,
     8,
     8,
     1,
     {{1.5f, {372, 325}}, {1, {473, 181}, 10, Mirror}, {2, {130, 23}, 14, Restore}},
     {{2, {130, 23}}, {1, {473, 181}, 14, Restore}, {1.5f, {372, 325}, 10, Mirror}}},
    // candy
    {3,
     2,
     1,
     8,
     2,
     {{1.5f, {318, 293}}, {2, {744, 113}, 10, Mirror}, {1.5f, {596, 33}, 14}},
     {{1.5f, {596, 33}}, {2, {744, 113}, 14}, {1.5f, {318, 293}, 10, Mirror}}},
    // toys
    {5, 4, 6, 8, 2, {{2, {286, 270}}, {2, {717, 175}, 10, Mirror}}, {{2, {717, 175}}, {2, {286, 270}, 10, Mirror}}},
    // bakery
    {4,
     6,
     3,
     8,
     2,
     {{2, {286, 280}}, {2, {717, 175}, 10, Mirror}, {1, {720, 29}}, {1, {880, 25}, 14, Restore}},
     {{1, {880, 25}}, {1, {720, 29}, 14, Restore}, {2, {717, 175}}, {2, {286, 280}, 10, Mirror}}},
    // cold drinks
    {6,
     3,
     2,
     8,
     2,
     {{1.5f, {730, 357}, Leg::kSameZ, Mirror}},
     {{1.5f, {730, 357}}, {0, {730, 357}, Leg::kSameZ, Mirror}}},
}};

// A step of no duration, because the turn must come when its leg begins and not when the walk is
// put together.
class Face : public TimedStep {
 public:
  explicit Face(float scaleX) : TimedStep(0), facing(scaleX) {}

 private:
  void begin(Node& node) override { node.setScaleX(facing); }

  float facing;
};

}  // namespace

const Route* routeOf(int areaType) {
  // Type 5 is row 4, candy, whose customer tag is 3: area types and tags are different numberings.
  return areaType >= 1 && areaType <= kAreaTypes ? &kRoutes[areaType - 1] : nullptr;
}

Action walk(std::span<const Leg> legs, float facing) {
  std::vector<Action> steps;
  for (const Leg& leg : legs) {
    // Both turns are reckoned from the facing at the start, not from the leg before: with -0.7,
    // Mirror sets 0.7 and Restore -0.7.
    if (leg.turn != None) steps.push_back(std::make_unique<Face>(leg.turn == Mirror ? -facing : facing));
    if (leg.z != Leg::kSameZ) steps.push_back(KxZorderLocal::create(leg.z));
    // A leg of 0 seconds, like the last one out from the cold drinks, only turns a figure that
    // already stands there.
    steps.push_back(moveTo(leg.seconds, leg.to));
  }
  return sequence(std::move(steps));
}
