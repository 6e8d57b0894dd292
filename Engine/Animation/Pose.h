#pragma once

#include "Engine/Animation/RigData.h"

/// What the channels of one bone say.
struct BonePose {
    /// A place in the picture, and how firmly the bone is held to it.
    struct Goal {
        Vec2 point{0};
        float weight = 0;
    };

    float rotate = 0;
    float bend = 0;
    Vec2 move{0};
    Vec2 scale{1};
    Goal at;
    Goal reach;
    float flip = 0;
    float alpha = 1;
    Color tint;

    bool on = true;
    int attachment = kOwnAttachment;
    int order = 0;
};

/// The channels of all of a rig's bones, which animations write over one another.
class Pose {
public:
    /// The setup pose.
    explicit Pose(const RigData& rig);

    /// Overrides the channels that the clip keys. `time` may lie past its end.
    void Apply(const Clip& clip, double time, bool loop, int firstBone = 0);
    /// Goes that share of the way to another pose. What slots show changes at once.
    void BlendTo(const Pose& target, float share);

    std::vector<BonePose> bones;

private:
    /// `cycle` is the number of cycles that the host has behind it.
    void ApplyCue(const Clip& host, const Clip::CueSheet& sheet, int index, double time, int cycle, int firstBone);
    void Mix(const Pose& target, float share, const std::vector<bool>& jumping);
    /// For each bone, whether it carries pictures of which none is on.
    std::vector<bool> OutOfSight() const;

    const RigData* rig;
};
