/*
 * Turns clip keys into a posed figure and draws it. setClip() and queueClip() choose what plays,
 * and tick() moves the time on and marks the pose stale. The next look at pose() rebuilds it in
 * layers: set-up pose, clip, blend from the interrupted pose, then each bone's transform in the
 * skeleton's space. Painting, the extent and bone() all read that one cached pose, so whatever
 * changes the clip, time or blend must clear posed_.
 */
#include "engine/Skeleton.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {
namespace {

constexpr float kBlendSeconds = 0.12f;

template <class Value>
auto keyAfter(const std::vector<SkeletonData::Key<Value>>& keys, float time) {
  // The first key strictly later than the time. With keys at 0, 1, 1 and 2, time 1 gives the key
  // at 2, so the second of the twin keys is the one in force.
  return std::ranges::upper_bound(keys, time, {}, &SkeletonData::Key<Value>::time);
}

// Holds the first key's value before it and the last key's value after it, and eases in and out
// between two keys.
Point valueAt(const std::vector<SkeletonData::Key<Point>>& keys, float time, Point unkeyed) {
  if (keys.empty()) return unkeyed;
  const auto next = keyAfter(keys, time);
  if (next == keys.begin()) return next->value;
  const auto last = std::prev(next);
  if (next == keys.end()) return last->value;
  // The divisor is above zero even where keys share a time, since next is later than the time and
  // last is not. For keys at 1 and 3 and time 1.5, t is 0.25 and the eased share about 0.16.
  const float t = (time - last->time) / (next->time - last->time);
  return lerp(last->value, next->value, t * t * (3 - 2 * t));
}

template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) return std::nullopt;
  return found - list.begin();
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), slotAlphas_(data_->slots.size(), 1) {}

// The pointer leads into the map of the shared data, which data_ keeps alive, so entries may hold
// it. A figure that failed to load has no page, and its lack of clips is not reported.
const Skeleton::NamedClip* Skeleton::find(std::string_view name) const {
  if (const auto found = data_->clips.find(name); found != data_->clips.end()) return &*found;
  if (data_->page) assets().reportMissing(data_->file + ": " + std::string(name), "no such clip");
  return nullptr;
}

float Skeleton::clipLength(std::string_view name) const {
  const auto found = data_->clips.find(name);
  return found == data_->clips.end() ? 0 : found->second.duration;
}

void Skeleton::start(Entry entry) {
  if (current_.clip) {
    // Must come before current_ changes, as it captures the outgoing clip's pose. That pose
    // includes any blend still running, so quick changes of clip do not jump. A first clip has
    // nothing to blend from and shows at once.
    interrupted_ = pose().local;
    blendLeft_ = kBlendSeconds;
  }
  current_ = entry;
  time_ = 0;
  playing_ = true;
  posed_ = false;
}

void Skeleton::setClip(std::string_view name, bool loop) {
  if (const NamedClip* clip = find(name)) {
    queue_.clear();
    start({clip, loop});
  }
}

void Skeleton::queueClip(std::string_view name, bool loop) {
  const NamedClip* clip = find(name);
  if (clip && playing_) {
    queue_.push_back({clip, loop});
  } else if (clip) {
    start({clip, loop});
  }
}

void Skeleton::clearClips() {
  // The current clip and its time stay, so the figure keeps its pose and a later start() blends
  // from it.
  queue_.clear();
  playing_ = false;
}

void Skeleton::tick(float seconds) {
  // A blend runs on after its clip has ended. The test for exactly 0 works because the countdown
  // is clamped there.
  if (!playing_ && blendLeft_ == 0) return;
  posed_ = false;
  blendLeft_ = std::max(0.0f, blendLeft_ - seconds);
  if (playing_) time_ += seconds;
  // A long tick may pass several ends: at 2.25 s a looping clip of 1 s goes to 1.25, then 0.25.
  // The loop ends because the reader refuses clips shorter than kMoment.
  while (playing_ && time_ + kMoment / 2 >= current_.clip->second.duration) {
    playing_ = current_.loop || !queue_.empty();
    // Carries the overrun into the next pass or clip, so it needs the outgoing clip's duration and
    // must run before current_ changes. With nothing to follow, the time stays past the end and
    // the last keys hold.
    if (playing_) time_ = std::max(0.0, time_ - current_.clip->second.duration);
    if (!queue_.empty()) {
      current_ = queue_.front();
      queue_.pop_front();
    }
  }
}

// Keys are relative to the set-up pose already in pose_: translation and rotation add, scale
// multiplies. A set-up scale of 2 under a key of 1.5 gives 3.
void Skeleton::applyClip() const {
  const auto time = static_cast<float>(time_);
  for (const auto& keys : current_.clip->second.bones) {
    BonePose& bone = pose_.local[keys.bone];
    const Point scale = valueAt(keys.scale, time, {1, 1});
    bone = {bone.position + valueAt(keys.translate, time, {}),
            bone.rotation + valueAt(keys.rotate, time, {}).x,
            {bone.scale.x * scale.x, bone.scale.y * scale.y}};
  }
  for (const auto& keys : current_.clip->second.slots) {
    const auto next = keyAfter(keys.attachment, time);
    // Attachments switch at their key without easing. Before the first key the set-up attachment
    // stays.
    if (next != keys.attachment.begin()) pose_.attachments[keys.slot] = std::prev(next)->value;
  }
}

void Skeleton::blendFromInterrupted() const {
  // The old pose's weight, falling from 1 to 0: with 0.03 s left it is 0.25. Attachments are not
  // blended.
  const float share = blendLeft_ / kBlendSeconds;
  for (std::size_t i = 0; i < interrupted_.size(); ++i) {
    BonePose& bone = pose_.local[i];
    const BonePose& old = interrupted_[i];
    bone = {lerp(bone.position, old.position, share), std::lerp(bone.rotation, old.rotation, share),
            lerp(bone.scale, old.scale, share)};
  }
}

const Skeleton::Pose& Skeleton::pose() const {
  if (posed_) return pose_;
  pose_.local.clear();
  pose_.world.clear();
  pose_.attachments.clear();
  for (const auto& bone : data_->bones) pose_.local.push_back(bone.setUp);
  for (const auto& slot : data_->slots) pose_.attachments.push_back(slot.attachment);
  if (current_.clip) applyClip();
  if (blendLeft_ > 0) blendFromInterrupted();
  for (std::size_t i = 0; i < data_->bones.size(); ++i) {
    const Transform own = Transform::of(pose_.local[i].position, pose_.local[i].rotation, pose_.local[i].scale);
    const int parent = data_->bones[i].parent;
    // The parent's transform is already in the list, because the reader accepts as parent only a
    // bone that came earlier.
    pose_.world.push_back(parent == SkeletonData::kNone ? own : pose_.world[parent] * own);
  }
  posed_ = true;
  return pose_;
}

void Skeleton::setSlotAlpha(std::string_view slot, float alpha) {
  // Leaves posed_ alone, since slot alphas are kept apart from the pose and applied when it is
  // visited.
  if (const auto index = indexOf(data_->slots, slot)) slotAlphas_[*index] = std::clamp(alpha, 0.0f, 1.0f);
}

float Skeleton::slotAlpha(std::string_view slot) const {
  const auto index = indexOf(data_->slots, slot);
  return index ? slotAlphas_[*index] : 0;
}

std::optional<Skeleton::BoneState> Skeleton::bone(std::string_view name) const {
  const auto index = indexOf(data_->bones, name);
  if (!index) return std::nullopt;
  const Transform& world = pose().world[*index];
  // A length is never negative, so mirroring does not show in this scale.
  return BoneState{
      world.shift, {std::hypot(world.a, world.b), std::hypot(world.c, world.d)}, pose().local[*index].rotation};
}

// Visits in slot order, which is thereby the order of painting. Slots that are empty or wholly
// faded are skipped, and so do not widen the extent either.
template <class Visit>
void Skeleton::forEachShown(Visit visit) const {
  const Pose& now = pose();
  for (std::size_t slot = 0; slot < data_->slots.size(); ++slot) {
    if (now.attachments[slot] == SkeletonData::kNone || slotAlphas_[slot] == 0) continue;
    const auto& attachment = data_->attachments[now.attachments[slot]];
    visit(now.world[data_->slots[slot].bone] * attachment.place, attachment.part, slotAlphas_[slot]);
  }
}

void Skeleton::paint(DrawList& list, const Transform& transform) {
  forEachShown([&](const Transform& place, const Rect& part, float alpha) {
    // The cast drops the fraction: opacity 255 with a slot alpha of 0.5 gives 127.
    list.push_back({data_->page, transform * place, part, colour(), static_cast<std::uint8_t>(opacity() * alpha)});
  });
}

Rect Skeleton::extent() const {
  std::vector<Point> corners;
  forEachShown([&](const Transform& place, const Rect&, float) {
    const Rect box = place(kWholeTexture);
    corners.insert(corners.end(), {{box.x, box.y}, {box.right(), box.top()}});
  });
  return boundsOf(corners);
}

}  // namespace engine
