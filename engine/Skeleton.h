// A jointed figure that plays clips. Its origin is between its feet, its size is 0, and its box is that of its pose.
#pragma once

#include <deque>

#include "engine/Node.h"
#include "engine/SkeletonData.h"

namespace engine {

class Skeleton : public Node {
 public:
  struct BoneState {
    Point position;  // in the skeleton's space, as is the scale
    Point scale;
    float rotation;  // against its parent, anticlockwise
  };

  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  std::string_view kind() const override { return "skeleton"; }
  std::string_view file() const override { return data_->file; }
  const SkeletonData& data() const { return *data_; }

  // A clip that the figure lacks is reported, does nothing, and has length 0. The last pose holds.
  // Setting a clip drops the queue; one queued behind a looping clip starts at the end of its pass.
  void setClip(std::string_view name, bool loop = false);
  void queueClip(std::string_view name, bool loop = false);
  void clearClips();
  float clipLength(std::string_view name) const;
  // The clip now playing; empty if none is.
  std::string_view clip() const { return playing_ ? std::string_view(current_.clip->first) : std::string_view(); }

  // Outlasts clip changes. A slot that the figure lacks is skipped, and reads 0.
  void setSlotAlpha(std::string_view slot, float alpha);
  float slotAlpha(std::string_view slot) const;
  std::optional<BoneState> bone(std::string_view name) const;

 private:
  using NamedClip = decltype(SkeletonData::clips)::value_type;
  struct Entry {
    const NamedClip* clip = nullptr;
    bool loop = false;
  };
  struct Pose {
    std::vector<BonePose> local;
    std::vector<Transform> world;
    std::vector<int> attachments;
  };

  const NamedClip* find(std::string_view name) const;
  void start(Entry entry);
  const Pose& pose() const;
  void applyClip() const;
  void blendFromInterrupted() const;
  template <class Visit>
  void forEachShown(Visit visit) const;

  void tick(float seconds) override;
  void paint(DrawList& list, const Transform& transform) override;
  Rect extent() const override;

  std::shared_ptr<const SkeletonData> data_;
  std::vector<float> slotAlphas_;
  Entry current_;
  std::deque<Entry> queue_;
  double time_ = 0;
  bool playing_ = false;
  std::vector<BonePose> interrupted_;
  float blendLeft_ = 0;
  mutable Pose pose_;  // worked out only when it is looked at
  mutable bool posed_ = false;
};

}  // namespace engine
