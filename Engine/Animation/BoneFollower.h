#pragma once

#include "Engine/Animation/Skeleton.h"

/// Keeps its node on a bone, moving it right after each frame's animations.
class BoneFollower final : public Component {
public:
    /// When left out, the nearest one above its node.
    Ref<Skeleton> skeleton;
    /// A bone of a mounted rig is `mount/bone`. It may change at any time; without one the node stays where it is.
    std::string bone;
    bool followRotation = true;
    bool followScale = false;

    static void FollowAll();

    void Describe(Fields& fields) override { FIELDS(Optional(skeleton), bone, followRotation, followScale); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();
};
