/*
 * Looks the bone up by name at each tick and copies its pose to the picture.
 */
#include "Classes/toolkit/KxSkeletonSprite.h"

#include "engine/Log.h"

void KxSkeletonSprite::AttachBone(std::string_view name, Point offsetFromBone) {
  boneName = name;
  offset = offsetFromBone;
  if (!skeletonNode.bone(name)) engine::log("game", "Argument must be non-NULL, Can not find Bone");
}

void KxSkeletonSprite::tick(float) {
  const auto bone = skeletonNode.bone(boneName);
  if (!bone) return;
  if (attachedScaling) setScale(bone->scale.y, bone->scale.x);
  // Bone and node count angles in opposite senses, hence the minus. The offset below is added as
  // it is, not turned with the bone.
  setRotation(-bone->rotation);
  setPosition(bone->position + offset);
}
