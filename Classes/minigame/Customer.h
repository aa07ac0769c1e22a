// The customer of a serving game: one of four children, who idles through an endless chain of gestures and reacts.
// The chain's callbacks are the scene's, so they end when the scene cancels its own.
#pragma once

#include "Classes/toolkit/Toolkit.h"

struct CustomerSettings {
  int z = 0;
  Point boyPlace, girlPlace;
  std::array<float, 4> scales{0.7f, 0.7f, 0.6f, 0.56f};  // by customer type
  bool narrow = false;
  int onlyType = 0;  // 0: any of the four

  bool freedByIdleStep = true;
  bool keepsEveryVoiceId = true;  // else only those of its talking, so that silence() spares the rest
  bool happyCancelsIdle = true;
  bool happyStopsVoice = true;
  bool happyEndsInGesture = false;  // goes straight on with an idle step, not with "Idle" first
  bool lastGirlCanBeam = false;     // customer 4 has a silent "Happy" beside her laugh
};

class Customer : public Skeleton {
 public:
  static Customer* create(Node& scene, Node& parent, const CustomerSettings& settings);
  Customer(Node& scene, int type, const CustomerSettings& settings);

  // 1 and 2 are boys, 3 and 4 girls. Customer 1 is drawn facing left, and so stands mirrored.
  const int customerType;
  bool isBoy() const { return customerType <= 2; }

  void HappyAnimation();
  // Stops the idle chain now, and is happy 0.1 s later.
  void cheerSoon();
  // Plays one clip, and goes back to idling after its length.
  enum class Way { AtOnce, Queued };
  void react(std::string_view clip, Way way = Way::AtOnce);
  // Reacts only if free, and is then occupied until the next idle step.
  void glance(std::string_view clip);
  // The "Tap" gesture with its voice.
  void thank(Way way);
  // Stops the voice of its last gesture.
  void silence() { audio().stop(customerVoiceId); }

 private:
  void IdleAnimationCall();
  void IdleAnimation();
  void AnimationSound();
  void cancelIdle();
  void later(void (Customer::*member)(), float seconds) { scene_.scheduleOnce({this, member}, seconds); }

  Node& scene_;
  const CustomerSettings settings_;
  std::vector<std::string_view> gestureList;
  std::string_view gesture;
  SoundId customerVoiceId = 0;
};
