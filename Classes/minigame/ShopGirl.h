// The shop girl of a preparation task: she greets once, idles, and laughs or claps when the child does well.
// Her callbacks are the scene's, so they end when the scene cancels its own.
#pragma once

#include "Classes/toolkit/Toolkit.h"

class ShopGirl : public Skeleton {
 public:
  using Clips = std::vector<std::string_view>;

  // How her idle turns follow each other.
  enum class Idling {
    Steady,    // one every 1.5 s, however long they are; none while she is occupied
    Chained,   // a rest, a gesture and a rest, then "Idle", then the next
    OneByOne,  // one clip and "Idle", then the next
  };

  static ShopGirl* create(Node& scene, Node& parent, Idling idling, Point place, Point scale, int z = 0);
  ShopGirl(Node& scene, Idling idling);

  // Her first turn is the greeting.
  void idleAfter(float seconds);
  void stopIdling();
  // One of her idle turns, at random.
  Clips nextTurn() const;

  // All four return the length of what they started. perform cuts off what she was doing; append waits for it.
  float perform(const Clips& clips);
  float append(const Clips& clips);
  // Waves, with her voice.
  float greet();
  // Laughs or claps, with the sound. Only the laugh is followed by `afterLaugh`.
  float laughOrClap(const Clips& afterLaugh = {});

 private:
  void IdleAnimationCall();
  void IdleAnimation();

  Node& scene_;
  const Idling idling_;
  bool greeted = false;
};
