/*
 * Enabled followers stand in one shared list, and FollowAll walks it to copy each bone's placement
 * to the follower's node.
 */
#include "Engine/Animation/BoneFollower.h"

#include "Engine/Core/Log.h"

COMPONENT(BoneFollower);

namespace {

List<Ref<BoneFollower>> following;

}  // namespace

void BoneFollower::FollowAll() {
    for (const Ref<BoneFollower>& follower : following) Guarded(follower, [&] { follower->Follow(); });
}

void BoneFollower::OnEnable() {
    // The search starts at the parent, so a skeleton on the node itself is not considered.
    if (!skeleton && node->Parent()) skeleton = node->Parent()->GetInParents<Skeleton>();
    following.push_back(this);
}

void BoneFollower::OnDisable() {
    following.Remove(this);
}

void BoneFollower::Follow() {
    if (!skeleton || bone.empty()) return;
    if (!skeleton->HasBone(bone)) {
        // Forgetting the name keeps the error from repeating in every frame.
        return Log::Error(Concat(Path(), ": ", skeleton->Path(), " has no bone '", std::exchange(bone, {}), "'"));
    }
    const Affine parentToWorld = node->Parent() ? node->Parent()->LocalToWorld() : Affine();
    // The setters take values local to the parent: with an unturned parent at x 10 and the bone at
    // x 14, the node gets x 4.
    const Affine local = parentToWorld.Inverse() * skeleton->BoneToWorld(bone);
    node->SetLocalPosition(local.origin);
    if (followRotation) node->SetLocalAngle(local.Angle());
    if (followScale) node->SetLocalScale(local.Scale());
}
