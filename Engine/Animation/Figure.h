#pragma once

#include "Engine/Animation/Pose.h"

class Painter;

/// A pose worked out: where every bone is in the rig's picture, and what is drawn there.
class Figure {
public:
    explicit Figure(const RigData& rig) : rig(rig), placed(rig.bones.size()) {}

    /// `worn` has, for each bone, what its own attachment stands for under the skin.
    void Assume(Pose pose, const std::vector<int>& worn);

    /// From picture directions about the bone's pivot to the rig's picture.
    Affine BoneFrame(int bone) const { return placed[bone].frame * Affine::Of(rig.bones[bone].pivot); }
    void Draw(Painter& painter, const Affine& rigToWorld) const;
    /// Empty when nothing is shown.
    Rect Bounds(const Affine& rigToWorld) const;

private:
    struct Placed {
        /// From the picture that the bone's pivot is in to the rig's, before bending.
        Affine frame;
        float bend = 0;
        Color color;
        /// Null when the bone is off.
        const Attachment* shown = nullptr;
        int order = 0;
    };

    /// From the picture that a bone shows to the rig's, around that point of it.
    Affine PictureToRig(int bone, Vec2 near) const;
    void Reach(Pose& pose, int end, Vec2 goal) const;
    void SortSlots();

    const RigData& rig;
    std::vector<Placed> placed;
    std::vector<int> slots;
};
