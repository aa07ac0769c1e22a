/*
 * Runs a child's idle chain and the reactions that break into it. IdleAnimationCall and
 * IdleAnimation schedule each other by clip lengths, and AnimationSound adds the gesture's voice
 * in between. react takes the pending step out, plays its clip and schedules the way back into the
 * chain. The opacity doubles as the mark of being free or busy, which glance reads and sets.
 */
#include "Classes/minigame/Customer.h"

#include "Classes/toolkit/SkeletonCache.h"

namespace {

constexpr std::string_view kBasketSlot = "B";
// "Idle_EB" stands twice, so it is drawn two times in three.
constexpr std::array restList{"Idle_EB", "Idle", "Idle_EB"};
constexpr std::array kCommonGestures{"Think1", "Down", "Right", "Left"};

struct VoicedClip {
  std::string_view clip, voice;
};

struct Child {
  std::string_view skeleton;
  std::vector<std::string_view> gestures;  // one that stands twice is drawn twice as often
  std::vector<VoicedClip> gestureVoices;
  std::array<VoicedClip, 2> cheers;
  std::string_view tapVoice;
};

const std::array<Child, 4> kChildren{{
    {"Boy_1",
     {"Idle_Happy", "Leg_Movement", "Random1", "Random2", "Random3"},
     {{"Leg_Movement", "Boy 1_Leg_Movement.mp3"}},
     {{{"Happy", "Boy 1_Happy.mp3"}, {"Happy_Jump", "Boy 1_Happy_Jump.mp3"}}},
     "Boy 1_Tap.mp3"},
    {"fat_boy",
     {"Idle_Happy", "Idle_Happy_EB", "Tap", "Up", "Right_Down", "Lipsing", "Lookaround"},
     {{"Tap", "Boy 2_tap.mp3"}, {"Lipsing", "BOY2_LIPSIGN.mp3"}},
     {{{"Laugh", "Boy 2_laugh.mp3"}, {"Laugh", "Boy 2_laugh.mp3"}}},
     "Boy 2_tap.mp3"},
    {"Girl_1",
     {"Random1", "Random2", "Random3", "Right_Down", "Lipsing", "Right_Down", "Happy_EB", "Happy", "Random"},
     {{"Random1", "girl 1_random.mp3"}, {"Lipsing", "GIRL1_LIPSIGN.mp3"}},
     {{{"Happy", "Girl 1_Happy.mp3"}, {"Laugh", "Girl 1_Laugh.mp3"}}},
     "Girl 1_Tap.mp3"},
    {"Girl_3",
     {"Tap", "Idle_Hand_Move_Behind", "Random1", "Random2", "Lipsing"},
     {},
     {{{"Laugh", "Girl 3_Laugh.mp3"}, {"Laugh", "Girl 3_Laugh.mp3"}}},
     "Girl 3_Tap.mp3"},
}};

const Child& child(int type) { return kChildren[type - 1]; }

}  // namespace

Customer* Customer::create(Node& scene, Node& parent, const CustomerSettings& settings) {
  // The type less 1 is the index into kChildren and the scales, so onlyType must be 0 to 4.
  const int type = settings.onlyType != 0 ? settings.onlyType : randomInt(1, kChildren.size());
  return parent.addAt<Customer>(settings.z, scene, type, settings);
}

Customer::Customer(Node& scene, int type, const CustomerSettings& settings)
    : Skeleton(cachedSkeleton(child(type).skeleton)),
      customerType(type),
      scene_(scene),
      settings_(settings),
      gestureList(child(type).gestures) {
  // Customer 3 has 9 entries of her own and 4 common ones, so her "Right_Down", which stands
  // twice, comes up 2 times in 13.
  gestureList.insert(gestureList.end(), kCommonGestures.begin(), kCommonGestures.end());
  const float scale = settings.scales[type - 1];
  // Only the x scale carries the mirroring: customer 1 at 0.7, not narrowed, gets -0.7 across and
  // 0.7 up.
  setScale(scale * (settings.narrow ? BTN_ScaleX : 1) * (type == 1 ? -1 : 1), scale);
  setPosition(isBoy() ? settings.boyPlace : settings.girlPlace);
  setSlotAlpha(kBasketSlot, 0);
  createShadow(this);
  later(&Customer::IdleAnimationCall, 0);
}

void Customer::IdleAnimationCall() {
  queueClip("Idle");
  later(&Customer::IdleAnimation, clipLength("Idle"));
}

void Customer::IdleAnimation() {
  if (settings_.freedByIdleStep) setOpacity(kTappable);
  const std::string_view opening = randomOf(restList);
  gesture = randomOf(gestureList);
  std::vector<std::string_view> clips{gesture};
  // The three Think clips make up one gesture, so the later two follow whenever the first is
  // drawn.
  if (gesture == "Think1") clips.insert(clips.end(), {"Think2", "Think3"});
  clips.push_back(randomOf(restList));

  setClip(opening);
  // With an opening rest of 1 s, a gesture of 2 s and a closing rest of 1 s, the voice is due
  // after 1 s and the next IdleAnimationCall after 4 s.
  float length = clipLength(opening);
  later(&Customer::AnimationSound, length);
  for (const std::string_view clip : clips) {
    queueClip(clip);
    length += clipLength(clip);
  }
  later(&Customer::IdleAnimationCall, length);
}

void Customer::AnimationSound() {
  const auto& voices = child(customerType).gestureVoices;
  const auto voiced = std::ranges::find(voices, gesture, &VoicedClip::clip);
  if (voiced == voices.end()) return;
  const SoundId id = audio().play(voiced->voice);
  if (settings_.keepsEveryVoiceId || gesture == "Lipsing") customerVoiceId = id;
}

// The two steps take turns and either may be the pending one, so both are removed.
void Customer::cancelIdle() {
  scene_.unschedule({this, &Customer::IdleAnimationCall});
  scene_.unschedule({this, &Customer::IdleAnimation});
}

void Customer::HappyAnimation() {
  if (settings_.happyCancelsIdle) cancelIdle();
  if (settings_.happyStopsVoice) silence();
  const int choice = randomBelow(2);
  // Both cheers of customer 4 are the same laugh, so she still has it at choice 0 when choice 1
  // goes to the beam.
  const bool beams = settings_.lastGirlCanBeam && customerType == 4 && choice == 1;
  const VoicedClip cheer = beams ? VoicedClip{"Happy", ""} : child(customerType).cheers[choice];
  setClip(cheer.clip);
  audio().play(cheer.voice);
  run(fadeIn(clipLength(cheer.clip)));
  later(settings_.happyEndsInGesture ? &Customer::IdleAnimation : &Customer::IdleAnimationCall, clipLength(cheer.clip));
}

void Customer::cheerSoon() {
  cancelIdle();
  later(&Customer::HappyAnimation, 0.1f);
}

void Customer::react(std::string_view clip, Way way) {
  // The pending step must go first: IdleAnimation sets its opening clip at once and would cut the
  // reaction short.
  cancelIdle();
  way == Way::AtOnce ? setClip(clip) : queueClip(clip);
  later(&Customer::IdleAnimationCall, clipLength(clip));
}

void Customer::glance(std::string_view clip) {
  if (!isTappable(this)) return;
  // Marked before the reaction starts, so that further glances are turned away meanwhile.
  setOpacity(kOccupied);
  react(clip);
}

// Unlike glance, this does not ask whether the customer is free.
void Customer::thank(Way way) {
  react("Tap", way);
  audio().play(child(customerType).tapVoice);
  run(fadeIn(clipLength("Tap")));
}
