/*
 * Animates the shoppers and the receptionist by chaining timers on their parent node, each timer
 * playing clips and often setting the next. A shopper repeats walking steps from creation until
 * IdleAnimationCall ends them, then alternates between a plain idle and a random trio of rest,
 * action and rest. leave() breaks that chain and starts the sad walk. The delays come from the
 * clips' own lengths, apart from the walk period in the table and the receptionist's fixed
 * interval.
 */
#include "Classes/floor/FloorFigures.h"

using Clips = std::vector<std::string>;

struct ShopperKind {
  std::string_view name;
  Point scale;
  Point bubblePlace;
  // Seconds between two restarts of the three walking steps.
  float walkPeriod;
  std::string_view stepWord;  // as the figure's clips spell it
  Clips actions;
};

namespace {

// Indexed by the slot given to Shopper::create. A negative x scale mirrors the figure. A clip
// listed twice is drawn twice as often: "Right_Down" has two chances in seven for the third
// shopper.
const std::array<ShopperKind, 4> kShoppers{{
    {"Boy_1",
     {-0.3f, 0.3f},
     {160, 600},
     1.53f,
     "Step",
     {"Idle_Happy", "Leg_Movement", "Think1", "Down", "Right", "Left"}},
    {"fat_boy",
     {0.3f, 0.3f},
     {140, 570},
     1.49f,
     "step",
     {"Idle_Happy", "Idle_Happy_EB", "Up", "Right_Down", "Lookaround", "Down", "Right", "Left"}},
    {"Girl_1",
     {0.25f, 0.25f},
     {220, 650},
     1.56f,
     "Step",
     {"Right_Down", "Right_Down", "Happy_EB", "Happy", "Down", "Right", "Left"}},
    {"Girl_3", {0.25f, 0.25f}, {160, 720}, 1.73f, "Step", {"Idle_Hand_Move_Behind", "Down", "Right", "Left"}},
}};
constexpr std::array kRests{"Idle_EB", "Idle", "Idle_EB"};

// Drawing "Think1" as the action stands for this whole run.
const Clips kThinking{"Think1", "Think2", "Think3"};

// Plays the clips in turn, in place of all that the figure was playing, and returns how long they take.
float play(Skeleton* figure, const Clips& clips) {
  float seconds = 0;
  // The test below compares addresses, not text, so a clip name that comes up again later in the
  // list is queued and does not restart the figure.
  for (const std::string& clip : clips) {
    &clip == &clips.front() ? figure->setClip(clip) : figure->queueClip(clip);
    seconds += GetAnimationDuration(figure, clip);
  }
  return seconds;
}

}  // namespace

void Shopper::create(Node& floor, int slot) {
  kind = &kShoppers[slot];
  figure = createSkeleton(&floor, kind->name, kOutside, kind->scale, kOutsideZ);
  createSprite(figure, "Shadow..png", {0, 20}, -1);
  thinkingPopup = createSprite(figure, "level_thinkingpopup1.png", kind->bubblePlace, -1);
  thinkingPopup->setScale(0);
  figure->setSlotAlpha(kBasketSlot, 0);
  floor.scheduleEvery({this, &Shopper::WalkAnimation}, kind->walkPeriod);
}

// For the gait "Walk" and the word "step" this gives "Walk_step_1", "Walk_step_2" and
// "Walk_step_3".
Clips Shopper::stepsOf(std::string_view gait) const {
  const std::string stem = std::string(gait) + "_" + std::string(kind->stepWord) + "_";
  return {stem + "1", stem + "2", stem + "3"};
}

void Shopper::WalkAnimation() { play(figure, stepsOf("Walk")); }

// Ends the walk on the first call; on later rounds there is no walk left to cancel. IdleAnimation
// calls back here when its clips are over, so the two keep each other going until leave().
void Shopper::IdleAnimationCall() {
  figure->parent()->unschedule({this, &Shopper::WalkAnimation});
  figure->queueClip("Idle");
  figure->parent()->scheduleOnce({this, &Shopper::IdleAnimation}, GetAnimationDuration(figure, "Idle"));
}

void Shopper::IdleAnimation() {
  const std::string opening = randomOf(kRests);
  const std::string action = randomOf(kind->actions);
  Clips clips = action == kThinking.front() ? kThinking : Clips{action};
  clips.insert(clips.begin(), opening);
  clips.push_back(randomOf(kRests));
  figure->parent()->scheduleOnce({this, &Shopper::IdleAnimationCall}, play(figure, clips));
}

// Either idle timer may be the one pending, so both are cancelled; one left behind would bring the
// idle clips back during the sad walk.
void Shopper::leave() {
  figure->parent()->unschedule({this, &Shopper::IdleAnimation});
  figure->parent()->unschedule({this, &Shopper::IdleAnimationCall});
  figure->parent()->scheduleOnce({this, &Shopper::SadWalkCall}, 0);
}

// play starts the first round at once and returns its length, which becomes the period, so the
// next round begins as this one ends.
void Shopper::SadWalkCall() {
  figure->parent()->scheduleEvery({this, &Shopper::SadWalk}, play(figure, stepsOf("Sad_Walk")));
}

void Shopper::SadWalk() { play(figure, stepsOf("Sad_Walk")); }

void Receptionist::create(Node& floor) {
  figure = ShopGirl::create(floor, floor, ShopGirl::Idling::Steady, {299, 388}, {0.2f, 0.2f}, 6);
}

void Receptionist::ReceptionIdleAnimationCall() {
  figure->queueClip("Idle");
  figure->parent()->scheduleEvery({this, &Receptionist::ReceptionIdleAnimation}, 1.5f);
}

void Receptionist::ReceptionIdleAnimation() {
  // One turn in five is a greeting; the other four append the next look about.
  randomBelow(5) == 0 ? figure->greet() : figure->append(figure->nextTurn());
}
