/*
 * Turns a pose into a placement for each bone and a sorted list of the slots to draw. Assume walks
 * the bones in index order, parents first, since each placement is built on its parent's finished
 * one, and then sorts the slots. Draw and Bounds only read that result, so they show whatever pose
 * was assumed last. All of them go through PictureToRig, which adds the curl of a bent bone.
 */
#include "Engine/Animation/Figure.h"

#include <optional>
#include <tuple>

#include "Engine/Render/Painter.h"

namespace {

constexpr float kSmallestBend = 0.05f;
constexpr float kBendCellsPerStem = 8;
constexpr float kSmallestBendCell = 6;

/// What curling a bone's stem into an arc does to the slice of it that holds `point`.
Affine Curl(const Bone& bone, float degrees, Vec2 point) {
    // The share is clamped, so what lies before the pivot stays put and what lies past the stem's
    // end moves rigidly with it. The stem must not be zero here; Assume sets the bend to 0 for
    // such bones.
    const float share = Clamp01(glm::dot(point - bone.pivot, bone.stem) / glm::dot(bone.stem, bone.stem));
    if (share == 0) return {};
    const float turn = degrees * share;
    const float half = Radians(turn / 2);
    const Vec2 straight = bone.stem * share;
    // The chord of an arc points along half its turn and is shorter than the arc by sin(half) /
    // half. With a bend of 90 degrees, the stem's end turns by 90 and lies at 45 degrees, at about
    // 0.90 of the stem's length.
    const Vec2 chord = Affine::Of(Vec2(0), turn / 2).Direction(straight) * (half == 0 ? 1 : std::sin(half) / half);
    return Affine::Of(bone.pivot + chord, turn) * Affine::Of(-bone.pivot - straight);
}

}  // namespace

// With a bend, the result holds only for the slice around `near`, which is given in the picture
// that the bone shows. Other points need a call of their own.
Affine Figure::PictureToRig(int index, Vec2 near) const {
    if (index == kNone) return {};
    const Bone& bone = rig.bones[index];
    const Placed& place = placed[index];
    if (place.bend == 0) return place.frame * bone.inner;
    return place.frame * Curl(bone, place.bend, bone.inner * near) * bone.inner;
}

// Takes the pose by value because it is also the workspace: goals are turned into moves and
// rotations before the bones concerned are placed.
void Figure::Assume(Pose pose, const std::vector<int>& worn) {
    std::vector<int> reachingEnd(placed.size(), kNone);
    for (int i = 0; i < std::ssize(placed); ++i) {
        // A reach is noted at the grandparent, because both limb bones must be turned before the
        // upper one is placed. The reaching bone therefore needs two ancestors, and of two that
        // share a grandparent the later one wins.
        if (pose.bones[i].reach.weight > 0) reachingEnd[rig.bones[rig.bones[i].parent].parent] = i;
    }

    for (int i = 0; i < std::ssize(placed); ++i) {
        const Bone& bone = rig.bones[i];
        BonePose& own = pose.bones[i];
        // Taking the parent's transform at this bone's pivot lets a child ride along on the arc of
        // a bent parent.
        const Affine above = PictureToRig(bone.parent, bone.outer * bone.pivot) * bone.outer;
        const auto fromKeys = [&] { return above.Inverse() * PictureToRig(bone.mount, Vec2(0)); };

        // This comes before Reach, which counts the upper bone's move when it measures the way to
        // the goal.
        if (own.at.weight > 0) own.move += (fromKeys() * own.at.point - bone.pivot) * own.at.weight;
        if (const int end = reachingEnd[i]; end != kNone) Reach(pose, end, fromKeys() * pose.bones[end].reach.point);
        // A planted foot stays level, however the leg above it is turned.
        if (own.reach.weight > 0) own.rotate += DeltaAngle(0, fromKeys().Angle()) * own.reach.weight;

        Placed& place = placed[i];
        place.frame = above * Affine::Of(bone.pivot + own.move, own.rotate, own.scale) * Affine::Of(-bone.pivot);
        // A bend of 0 selects the plain path in PictureToRig and Draw, and keeps Curl from
        // dividing by a zero stem.
        place.bend = std::abs(own.bend) < kSmallestBend || bone.stem == Vec2(0) ? 0 : own.bend;
        place.color = own.tint.WithAlpha(own.tint.a * own.alpha);
        place.order = own.order;
        // A skin only replaces the own attachment; one that was keyed or set to another index
        // shows as it is.
        const int attachment = own.attachment == kOwnAttachment ? worn[i] : own.attachment;
        place.shown = own.on && attachment != kNone ? &bone.attachments[attachment] : nullptr;
        if (bone.parent == kNone) continue;

        const Placed& parent = placed[bone.parent];
        place.color = place.color * parent.color;
        place.order += parent.order;
        // Only a parent that is switched off hides its children. One whose attachment merely has
        // no pieces still has `shown` set.
        if (!parent.shown) place.shown = nullptr;
    }
    SortSlots();
}

// Solves a limb of two bones by the law of cosines and writes the rotations of both. The goal is
// in the picture that the top bone's pivot is in.
void Figure::Reach(Pose& pose, int end, Vec2 goal) const {
    const int middle = rig.bones[end].parent;
    const int top = rig.bones[middle].parent;
    const auto fromParent = [&](int index, Vec2 move) {
        const Bone& bone = rig.bones[index];
        return rig.bones[bone.parent].inner * bone.outer * (bone.pivot + move) - rig.bones[bone.parent].pivot;
    };
    BonePose& upper = pose.bones[top];
    BonePose& lower = pose.bones[middle];
    const BonePose& tip = pose.bones[end];
    const Vec2 first = upper.scale * fromParent(middle, lower.move);
    const Vec2 second = upper.scale * lower.scale * fromParent(end, tip.move);
    const Vec2 toGoal = goal - rig.bones[top].pivot - upper.move;
    const float product = Length(first) * Length(second);
    // A limb part without length has no direction to turn, so the keyed rotations stay.
    if (product == 0) return;

    // With parts of 3 and 4 and a goal 5 away, this is (25 - 9 - 16) / 24 = 0, a joint of 90
    // degrees. A goal 8 away gives 1.6, which is clamped to 1 below: the limb lies straight and
    // points at the goal.
    const float cosine = (glm::dot(toGoal, toGoal) - glm::dot(first, first) - glm::dot(second, second)) / (2 * product);
    const float mirror = upper.scale.x * upper.scale.y < 0 ? -1 : 1;
    const float drawnSide = Cross(fromParent(middle, Vec2(0)), fromParent(end, Vec2(0))) < 0 ? -mirror : mirror;
    // A flip of 0 keeps the side that the joint was drawn on and 1 takes the other; halfway the
    // factor is 0 and the limb is straight.
    const float joint = Degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))) * drawnSide * (1 - 2 * tip.flip);
    const float lowerTurn = joint - DeltaAngle(AngleOf(first), AngleOf(second));
    const float upperTurn = AngleOf(toGoal) - AngleOf(first + Affine::Of(Vec2(0), lowerTurn).Direction(second));
    lower.rotate = LerpAngle(lower.rotate, lowerTurn * mirror, tip.reach.weight);
    upper.rotate = LerpAngle(upper.rotate, upperTurn, tip.reach.weight);
}

void Figure::SortSlots() {
    std::vector<int> pictured;
    for (const int bone : rig.drawOrder) {
        if (rig.bones[bone].HasPicture()) pictured.push_back(bone);
    }
    // A run of slots that are moved alike is moved as one, keeping its own order: forward, it lands just after the
    // slot that many places past its last; back, just before the slot that many places before its first. Places are
    // doubled, so that what is moved lands between two others.
    std::vector<std::tuple<int, int, int>> ranked;
    for (int first = 0; first < std::ssize(pictured);) {
        const int order = placed[pictured[first]].order;
        int last = first;
        while (last + 1 < std::ssize(pictured) && placed[pictured[last + 1]].order == order) ++last;
        for (int i = first; i <= last; ++i) {
            // An order of 2 at place 1 gives rank 7, between places 3 (6) and 4 (8). An order of
            // -2 at place 3 gives rank 1, between places 0 and 1. Equal ranks fall back on the
            // place.
            const int rank = order > 0 ? 2 * (last + order) + 1 : order < 0 ? 2 * (first + order) - 1 : 2 * i;
            ranked.emplace_back(rank, i, pictured[i]);
        }
        first = last + 1;
    }
    std::ranges::sort(ranked);
    slots.clear();
    for (const auto& [rank, place, bone] : ranked) {
        // Hidden slots are dropped only now, so they still count as places and an order means the
        // same whatever is shown.
        if (placed[bone].shown && placed[bone].color.a > 0) slots.push_back(bone);
    }
}

void Figure::Draw(Painter& painter, const Affine& rigToWorld) const {
    for (const int bone : slots) {
        const Placed& place = placed[bone];
        const Vec2 shift = place.shown->shift;
        for (const Piece* piece : place.shown->pieces) {
            if (place.bend == 0) {
                painter.Draw(*piece, rigToWorld * PictureToRig(bone, shift) * Affine::Of(shift), place.color);
                continue;
            }
            // A stem of 80 gives cells of 10; one of 24 would give 3 and gets the minimum of 6.
            const float cell = std::max(Length(rig.bones[bone].stem) / kBendCellsPerStem, kSmallestBendCell);
            const auto warp = [&](Vec2 point) {
                return rigToWorld * (PictureToRig(bone, point + shift) * (point + shift));
            };
            painter.DrawWarped(*piece, cell, warp, place.color);
        }
    }
}

Rect Figure::Bounds(const Affine& rigToWorld) const {
    std::optional<Rect> bounds;
    for (const int bone : slots) {
        for (const Piece* piece : placed[bone].shown->pieces) {
            const Rect box = Affine::Of(placed[bone].shown->shift) * piece->bounds;
            for (const Vec2 corner : {box.min, box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
                const Vec2 point = rigToWorld * (PictureToRig(bone, corner) * corner);
                // The first point seeds the box, so the rig's origin is not drawn into it.
                bounds = bounds.value_or(Rect{point, point}).Joined({point, point});
            }
        }
    }
    return bounds.value_or(Rect());
}
