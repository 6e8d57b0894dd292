/*
 * Writes clips over the channels of a pose and mixes poses. Apply first plays the cues of mounted
 * rigs, by way of ApplyCue, which calls Apply again for the cue's clip, and then lets the clip's
 * own channels override them. Mix does the fading both between cues and in BlendTo. Bones of a
 * mounted rig are reached by adding a first bone to the clip's indices.
 */
#include "Engine/Animation/Pose.h"

namespace {

constexpr float kCueMixSeconds = 0.12f;

// Keyed goals get full weight at once; partial weights come from Blend.
void Set(BonePose& bone, Clip::Property property, glm::vec4 value) {
    using enum Clip::Property;
    const Vec2 pair(value.x, value.y);
    switch (property) {
        case Rotate: bone.rotate = value.x; break;
        case Move: bone.move = pair; break;
        case At: bone.at = {pair, 1}; break;
        case Scale: bone.scale = pair; break;
        case Bend: bone.bend = value.x; break;
        case Reach: bone.reach = {pair, 1}; break;
        case Flip: bone.flip = value.x; break;
        case Alpha: bone.alpha = Clamp01(value.x); break;
        case Tint: bone.tint = {Clamp01(value.x), Clamp01(value.y), Clamp01(value.z), Clamp01(value.w)}; break;
        case Order: bone.order = static_cast<int>(value.x); break;
        case Show:
            bone.on = value.x != 0;
            if (value.y != kNone) bone.attachment = static_cast<int>(value.y);
            break;
    }
}

// The point leans towards the goal with more weight. From weight 0 to 1 at share 0.25, the weight
// is 0.25 but the point is already wholly the new one, so a goal fades in without sliding from an
// unused point. Two full weights give a plain mix.
BonePose::Goal Blend(BonePose::Goal from, BonePose::Goal to, float share) {
    const float weight = Lerp(from.weight, to.weight, share);
    return {weight > 0 ? Lerp(from.point, to.point, to.weight * share / weight) : to.point, weight};
}

}  // namespace

Pose::Pose(const RigData& rig) : rig(&rig) {
    for (const Bone& bone : rig.bones) bones.push_back({.on = !bone.hidden});
}

void Pose::Apply(const Clip& clip, double time, bool loop, int firstBone) {
    // A clip without length cannot loop; the division below would be by zero.
    loop = loop && clip.length > 0;
    const int cycle = loop ? static_cast<int>(time / clip.length) : 0;
    // With a length of 2, a looped time of 5 has 2 cycles behind it and stands at 1. Without
    // looping it stays at the end, 2.
    const float now = static_cast<float>(std::clamp<double>(time - cycle * double{clip.length}, 0, clip.length));

    for (const Clip::CueSheet& sheet : clip.cueSheets) {
        // Finds the last cue that has started, or -1 before the first. The cues must be sorted by
        // time.
        const auto next = std::ranges::upper_bound(sheet.cues, now, {}, &Clip::Cue::time);
        const int index = static_cast<int>(next - sheet.cues.begin()) - 1;
        const bool runsOn = loop && sheet.Endless();
        // An endless sheet gets the unwrapped time and cycle 0, so its loop does not restart when
        // the host wraps.
        ApplyCue(clip, sheet, index, runsOn ? time : now, runsOn ? 0 : cycle, firstBone + sheet.firstBone);
    }
    // Released before the channels are written, so that a reach keyed by this very clip takes hold
    // again.
    for (const int bone : clip.released) bones[firstBone + bone].reach.weight = 0;
    for (const auto& [bone, property, curve] : clip.channels) {
        const bool jumps = property == Clip::Property::Show || property == Clip::Property::Order;
        // Show and Order leave what lies beneath alone until their first key; other properties are
        // written from the start.
        if (!jumps || now >= curve.Start()) Set(bones[firstBone + bone], property, curve.At(now, loop));
    }
}

void Pose::ApplyCue(const Clip& host, const Clip::CueSheet& sheet, int index, double time, int cycle, int firstBone) {
    if (index < 0) {
        // Before the first cue of a later cycle, the last one of the cycle before still plays.
        const int last = static_cast<int>(sheet.cues.size()) - 1;
        // Adding the host's length keeps the cue's age running: in a host of 2 seconds, a cue at
        // 1.5 is 0.7 old at 0.2 of the next cycle. Passing cycle 0 ends the recursion, also for an
        // empty sheet.
        if (cycle > 0) ApplyCue(host, sheet, last, time + host.length, 0, firstBone);
        return;
    }
    const Clip::Cue& cue = sheet.cues[index];
    const double age = time - cue.time;
    const bool opens = cue.time == 0 && cycle == 0;
    if (opens || age >= kCueMixSeconds) return Apply(*cue.clip, age * cue.speed, cue.loop, firstBone);

    // Copied before the earlier cue is applied below, so both sides of the mix start from the same
    // pose.
    Pose target = *this;
    target.Apply(*cue.clip, age * cue.speed, cue.loop, firstBone);
    // A mount that comes into view with this cue has no earlier pose to leave.
    for (const auto& [bone, property, curve] : host.channels) {
        // The mount is the bone just before the mounted rig's first. The channel's index counts
        // from the host, whereas `firstBone` already includes the host's own offset.
        if (bone != sheet.firstBone - 1 || property != Clip::Property::Show || cue.time == 0) continue;
        // Looks just before the cue, since a Show key at the same time would already read as on.
        const float justBefore = std::nextafter(cue.time, 0.0f);
        const bool wasOn = justBefore < curve.Start() ? bones[firstBone - 1].on : curve.At(justBefore, false).x != 0;
        if (!wasOn) return bones.swap(target.bones);
    }
    // The earlier cue may itself still be fading: with cues at 1.0 and 1.05, at 1.1 both are mixed
    // over the one before them.
    ApplyCue(host, sheet, index - 1, time, cycle, firstBone);
    Mix(target, SmoothStep(static_cast<float>(age) / kCueMixSeconds), std::vector<bool>(bones.size()));
}

// Goes forward to pass visibility down from parents, then backward to gather pictures up from
// children. Both rely on parents having lower indices. A bone with no pictures below it counts as
// in sight and is mixed as usual.
std::vector<bool> Pose::OutOfSight() const {
    struct Sight {
        bool on, hasPicture, showsPicture;
    };
    std::vector<Sight> sights;
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = rig->bones[i];
        const bool on = bones[i].on && (bone.parent == kNone || sights[bone.parent].on);
        sights.push_back({on, bone.HasPicture(), on && bone.HasPicture()});
    }
    std::vector<bool> outOfSight(bones.size());
    for (size_t i = bones.size(); i-- > 0;) {
        outOfSight[i] = sights[i].hasPicture && !sights[i].showsPicture;
        if (const int parent = rig->bones[i].parent; parent != kNone) {
            sights[parent].hasPicture |= sights[i].hasPicture;
            sights[parent].showsPicture |= sights[i].showsPicture;
        }
    }
    return outOfSight;
}

void Pose::BlendTo(const Pose& target, float share) {
    // What comes into view must not slide in from where it was hidden.
    Mix(target, share, OutOfSight());
}

void Pose::Mix(const Pose& target, float share, const std::vector<bool>& jumping) {
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose from = bones[i];
        // Takes everything from the target first, so `on`, `attachment` and `order` switch at
        // once, whatever the share.
        BonePose& bone = bones[i] = target.bones[i];
        if (jumping[i]) continue;
        bone.rotate = LerpAngle(from.rotate, bone.rotate, share);
        bone.bend = Lerp(from.bend, bone.bend, share);
        bone.move = Lerp(from.move, bone.move, share);
        bone.scale = Lerp(from.scale, bone.scale, share);
        bone.at = Blend(from.at, bone.at, share);
        bone.reach = Blend(from.reach, bone.reach, share);
        bone.flip = Lerp(from.flip, bone.flip, share);
        bone.alpha = Lerp(from.alpha, bone.alpha, share);
        bone.tint = Lerp(from.tint, bone.tint, share);
    }
}
