#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Render/Sprite.h"

/// The index of no bone or no attachment.
inline constexpr int kNone = -1;
/// The index of the attachment that a slot was drawn with; a skin shows another in its place.
inline constexpr int kOwnAttachment = 0;

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// A picture that a slot can show.
struct Attachment {
    std::string name;
    /// In drawing order.
    std::vector<const Piece*> pieces;
    /// From their picture to the bone's.
    Vec2 shift{0};
};

/// A joint of a rig, and the slot that shows its picture.
struct Bone {
    std::string name;
    int parent = kNone;
    /// The mount whose rig it came from, and in whose picture its `at` and `reach` keys are given.
    int mount = kNone;

    Vec2 pivot{0};
    /// From the picture that its pivot is in to the one that its parent shows.
    Affine outer;
    /// From the picture that it shows to the one that its pivot is in.
    Affine inner;
    /// From the pivot to the far end of what it shows: the line that `bend` curls.
    Vec2 stem{0};

    bool hidden = false;
    std::vector<Attachment> attachments;

    bool HasPicture() const { return attachments.size() > 1 || !attachments[kOwnAttachment].pieces.empty(); }
};

/// One animation. Its bone indices count from the first bone of the rig that it was written for.
struct Clip {
    enum class Property { Rotate, Move, At, Scale, Bend, Reach, Flip, Alpha, Tint, Show, Order };

    /// `Show` keys hold whether the slot is on, then the attachment or `kNone` to leave that as it is.
    struct Channel {
        int bone;
        Property property;
        Curve curve;
    };

    struct Cue {
        float time = 0;
        const Clip* clip = nullptr;
        bool loop = false;
        float speed = 1;
    };

    /// What one mounted rig is told to play.
    struct CueSheet {
        int firstBone;
        std::vector<Cue> cues;

        /// Such a loop runs on across the cycles of its host, whatever their length.
        bool Endless() const { return cues.size() == 1 && cues[0].time == 0 && cues[0].loop; }
    };

    struct Moment {
        float time;
        std::string name;
    };

    std::string name;
    float length = 0;
    std::vector<Channel> channels;
    std::vector<CueSheet> cueSheets;
    std::vector<Moment> events;
    /// Bones whose limbs it turns by angle, which a `reach` on a lower track must let go of.
    std::vector<int> released;
};

/// A compiled rig, with the bones of its mounted rigs among its own.
struct RigData {
    struct Outfit {
        int bone;
        /// `kNone` switches the slot off, and `kOwnAttachment` switches a hidden one on.
        int attachment;
    };

    /// An animation that a mounted rig always loops, under its cues.
    struct BaseLoop {
        int firstBone;
        const Clip* clip;
    };

    std::string file;
    const Piece* origin = nullptr;
    /// Parents come before their children.
    std::vector<Bone> bones;
    std::vector<int> drawOrder;
    /// Aliases included.
    ByName<int> boneIndices;
    /// By the mount's bone; the mounted rig's bones follow it.
    std::map<int, const RigData*> mounts;
    std::vector<BaseLoop> baseLoops;
    ByName<std::vector<Outfit>> skins;
    /// In file order, inherited ones first.
    std::vector<Clip> clips;

    int FindBone(std::string_view name) const;
    /// Fails at `where` when there is none.
    int BoneNamed(std::string_view name, const Data& where) const;
    int FindAttachment(int bone, std::string_view name) const;
    const Clip* FindClip(std::string_view name) const;
    const Clip& ClipNamed(std::string_view name, const Data& where) const;
};

/// A rig file after those that it extends.
using RigFiles = std::vector<const Data*>;

/// Both throw `ContentError`.
void CompileBones(const RigFiles& files, RigData& rig);
void CompileClips(const RigFiles& files, RigData& rig);

/// Lays the entries of a map over those gathered so far, replacing any of the same name.
void Overlay(std::vector<const Data*>& entries, const Data& map);
