/*
 * Plays the girl's clips and keeps her idling through callbacks scheduled on the scene. idleAfter
 * leads to IdleAnimationCall, which starts a repeating timer for Steady and leads to a single
 * IdleAnimation for the other two modes. In those modes IdleAnimation calls idleAfter again with
 * the length of what it queued, which closes the loop. The clip lengths returned by append and
 * perform therefore set the pace.
 */
#include "Classes/minigame/ShopGirl.h"

#include <utility>

#include "Classes/toolkit/SkeletonCache.h"

namespace {

constexpr float kSteadyPeriod = 1.5f;
constexpr float kClapSeconds = 0.47f;

// A turn listed twice has two chances in the draw: "Idle_EB" then "Idle" holds two of the eight
// places.
const std::array<ShopGirl::Clips, 8> kSteadyTurns{{{"Down", "Idle_EB"},
                                                   {"Left", "Idle"},
                                                   {"Right", "Idle_EB"},
                                                   {"Random", "Idle"},
                                                   {"Idle", "Idle_EB"},
                                                   {"Idle_EB", "Idle"},
                                                   {"Idle_EB", "Idle"},
                                                   {"Think1", "Think2", "Think3"}}};
constexpr std::array kRests{"Idle", "Idle_EB"};
constexpr std::array kChainedGestures{"Down", "Right", "Left", "Happy", "Random", "Think1", "Random"};
constexpr std::array kSingleClips{"Down",       "Idle_EB", "Idle_EB", "Left",  "Right",
                                  "Right_Down", "Idle_EB", "Idle_EB", "Happy", "Random"};

}  // namespace

ShopGirl* ShopGirl::create(Node& scene, Node& parent, Idling idling, Point place, Point scale, int z) {
  auto* girl = parent.addAt<ShopGirl>(z, scene, idling);
  girl->setPosition(place);
  girl->setScale(scale.x, scale.y);
  return girl;
}

ShopGirl::ShopGirl(Node& scene, Idling idling) : Skeleton(cachedSkeleton("Girl_2")), scene_(scene), idling_(idling) {}

void ShopGirl::idleAfter(float seconds) { scene_.scheduleOnce({this, &ShopGirl::IdleAnimationCall}, seconds); }

void ShopGirl::stopIdling() {
  // Either callback can be the pending one, depending on where the loop stands, so both are
  // cancelled.
  scene_.unschedule({this, &ShopGirl::IdleAnimationCall});
  scene_.unschedule({this, &ShopGirl::IdleAnimation});
}

void ShopGirl::IdleAnimationCall() {
  const Callback turn{this, &ShopGirl::IdleAnimation};
  switch (idling_) {
    case Idling::Steady:
      append({"Idle"});
      return scene_.scheduleEvery(turn, kSteadyPeriod);
    case Idling::Chained:
      // append queues the rest and returns its length, so the next turn comes when that clip has
      // run its time.
      return scene_.scheduleOnce(turn, append({"Idle"}));
    case Idling::OneByOne:
      clearClips();
      return IdleAnimation();
  }
}

void ShopGirl::IdleAnimation() {
  // The timer goes on while turns are skipped, so she resumes at a later tick. greeted stays as it
  // was, and a skipped greeting is still to come.
  if (idling_ == Idling::Steady && opacity() == kOccupied) return;
  const float length = std::exchange(greeted, true) ? append(nextTurn()) : greet();
  if (idling_ != Idling::Steady) idleAfter(length);
}

ShopGirl::Clips ShopGirl::nextTurn() const {
  if (idling_ == Idling::Steady) return randomOf(kSteadyTurns);
  if (idling_ == Idling::OneByOne) return {randomOf(kSingleClips), "Idle"};
  Clips clips{randomOf(kRests), randomOf(kChainedGestures)};
  // The three Think clips form one gesture, so a draw may give "Idle", "Think1", "Think2",
  // "Think3", "Idle_EB".
  if (clips.back() == "Think1") clips.insert(clips.end(), {"Think2", "Think3"});
  clips.push_back(randomOf(kRests));
  return clips;
}

float ShopGirl::append(const Clips& clips) {
  float length = 0;
  for (const std::string_view clip : clips) {
    queueClip(clip);
    length += clipLength(clip);
  }
  return length;
}

float ShopGirl::perform(const Clips& clips) {
  clearClips();
  return append(clips);
}

float ShopGirl::greet() {
  audio().play("Main Girl_Hi.mp3");
  return perform({"Hi", "Idle"});
}

float ShopGirl::laughOrClap(const Clips& afterLaugh) {
  if (randomBelow(2) == 0) {
    audio().play("Main Girl_Laugh.mp3");
    // perform must finish before append, because it clears the queue. In a single sum the two
    // calls could run in either order, and afterLaugh could be lost.
    const float laugh = perform({"Laugh"});
    return laugh + append(afterLaugh);
  }
  // Three claps of 0.47 s give 1.41 s of sound, one for each clap clip.
  run(repeat(KxSoundAction::create("clap2_EB.mp3", kClapSeconds), 3));
  return perform({"Clap1", "Clap2", "Clap3"});
}
