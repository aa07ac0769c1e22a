// What a skeleton's ".json" and ".atlas" hold (see docs/assets.md). Every node of one figure shares it.
#pragma once

#include <map>
#include <vector>

#include "engine/Platform.h"

namespace engine {

struct BonePose {
  Point position;
  float rotation = 0;  // degrees, anticlockwise
  Point scale{1, 1};
};

struct SkeletonData {
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent;
    BonePose setUp;
  };
  struct Slot {
    std::string name;
    int bone;
    int attachment;
  };
  struct Attachment {
    Transform place;  // of the unit square, in the bone's space
    Rect part;
  };
  template <class Value>
  struct Key {
    float time;
    Value value;
  };
  struct BoneKeys {
    int bone;
    std::vector<Key<Point>> rotate, translate, scale;  // a rotation is kept in x
  };
  struct SlotKeys {
    int slot;
    std::vector<Key<int>> attachment;
  };
  struct Clip {
    float duration;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
  };

  // A pair that cannot be read is reported, and gives a skeleton with nothing in it.
  static std::shared_ptr<const SkeletonData> load(std::string_view jsonFile, std::string_view atlasFile);

  std::string file;
  std::shared_ptr<Texture> page;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Attachment> attachments;
  std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace engine
