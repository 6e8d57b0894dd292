#include "Scripts/LVLs/CaveInside2/Puzzle/Crane/CranePuzzleCaveInside2.h"

/// The light device's glass dome, which the claw cannot pass while it is shut. Lowered onto it, the claw comes to rest
/// on the glass with a clink; driven at it from the side below its top, the carriage stops against it. Only once the
/// dome has opened does the way down to the seat lie free.
class DomeGlassCaveInside2 final : public Component {
public:
    Ref<CranePuzzleCaveInside2> crane;
    List<AudioClip> clinkACArray;

    void Describe(Fields& fields) override { FIELDS(crane, clinkACArray); }

    void Start() override { dome = node->Get<Skeleton>(); }

    void LateUpdate() override {
        const bool isDriven = crane->puzzleGO->Active() && !crane->actionCoroutine;
        const bool isShut = IsShut();
        if (isDriven && isShut && isClear) Keep();
        isClear = !InGlass();
        wasAbove = Lowest() >= glass.max.y - kTouch;
        carriageX = crane->craneT->Position().x;
    }

private:
    static constexpr float kTouch = 0.01f;
    /// How far the open claw reaches below the hook and to either side of it.
    static constexpr float kClawBelow = 2.1f, kClawHalfWidth = 1.5f;
    /// How far the carried crystal reaches below its middle, at its full size.
    static constexpr float kCrystalReach = 0.96f;

    bool IsShut() {
        const float panes = dome->BoneToWorld("dome-left").Scale().x;
        if (panes >= 1 && !hasGlass) {
            glass = dome->Bounds();
            hasGlass = true;
        }
        return hasGlass && panes > 0.5f;
    }

    float Lowest() const {
        float lowest = crane->craneTargetT->Position().y - kClawBelow;
        if (crane->crystal) {
            lowest = std::min(lowest, crane->crystalT->Position().y - kCrystalReach * crane->crystalT->LocalToWorld().Scale().y);
        }
        return lowest;
    }

    /// Whether the claw, or the crystal it carries, reaches into the dome's room.
    bool InGlass() const {
        const float x = crane->craneTargetT->Position().x;
        return hasGlass && x + kClawHalfWidth > glass.min.x && x - kClawHalfWidth < glass.max.x &&
               glass.max.y - Lowest() > kTouch;
    }

    /// Sets back what has just run into the shut glass: onto it from above, against it from the side.
    void Keep() {
        if (!InGlass()) {
            isResting = false;
            return;
        }
        if (wasAbove) {
            const Vec2 hook = crane->craneTargetT->Position();
            crane->craneTargetT->SetPosition({hook.x, hook.y + glass.max.y - Lowest()});
            if (!isResting) PlaySound(clinkACArray);
            isResting = true;
        } else {
            crane->craneT->SetPosition({carriageX, crane->craneT->Position().y});
        }
    }

    Ref<Skeleton> dome;
    Rect glass;
    /// A claw that the dome shut around is let out.
    bool hasGlass = false, isClear = true, wasAbove = true, isResting = false;
    float carriageX = 0;
};
COMPONENT(DomeGlassCaveInside2);
