// A picture that rides on a bone of the skeleton whose child it is.
#pragma once

#include "Classes/toolkit/Conventions.h"

class KxSkeletonSprite : public Picture {
 public:
  static KxSkeletonSprite* create(std::string_view file, Skeleton* skeleton) {
    return skeleton->add<KxSkeletonSprite>(file, *skeleton);
  }
  KxSkeletonSprite(std::string_view file, const Skeleton& skeleton) : Picture(file), skeletonNode(skeleton) {}

  // With a bone that the skeleton lacks, the picture stays where it is.
  void AttachBone(std::string_view name, Point offsetFromBone = {});
  void CanUpdateScaling(bool on) { attachedScaling = on; }

 private:
  void tick(float seconds) override;

  const Skeleton& skeletonNode;
  std::string boneName;
  Point offset;
  bool attachedScaling = true;
};
