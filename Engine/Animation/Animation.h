#pragma once

#include "Engine/Animation/Skeleton.h"

/// One animation of a skeleton, for a script that needs to know only when to play it.
class Animation final : public Component {
public:
    /// When left out, the first one on or beneath its node.
    Ref<Skeleton> skeleton;
    /// When left out, the rig's first animation.
    std::string clip;

    void Describe(Fields& fields) override { FIELDS(Optional(skeleton), clip); }

    /// Once, from its beginning.
    TrackEntry Play();
};
