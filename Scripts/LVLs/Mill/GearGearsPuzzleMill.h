#pragma once

#include "Scripts/Game.h"

class GearsPuzzleMill;

/// A gear of the mill's train. It is dragged from holder to holder, and meshes with whatever it lands against.
class GearGearsPuzzleMill final : public Component, public PointerHandler {
public:
    /// The ring that flashes when this gear is in another's way.
    Ref<Image> radiusImage;
    Ref<CircleCollider> goCollider;
    AudioClip setAC;

    int cogCount = 0;
    float radius = 0;
    /// Its home: the holder that it last found, or the stack.
    Vec2 defLocalPos{0};
    List<Ref<GearGearsPuzzleMill>> connectedGearList;
    Ref<Image> bodyImage;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

    void GearPrepare(GearsPuzzleMill* owner, Vec2 home);
    /// Turns it for this frame, and all that it drives.
    void GearRotation(const GearGearsPuzzleMill* parentGear, float speed);
    /// A gear that is driven shines in its full metal; one that stands still is dull.
    void ShowTurning(bool isTurning);
    bool IsOnBoard() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    float Step() const { return 360.0f / static_cast<float>(cogCount); }
    float GapTo(Vec2 place, const GearGearsPuzzleMill& other) const;

    /// The first gear that keeps this one out of that place, if any.
    GearGearsPuzzleMill* BlockerAt(Vec2 place) const;
    /// What a drop here meets: the free holders it tries, nearer each time, the taken ones in its way, and where it
    /// will come to rest.
    struct Landing {
        std::optional<Vec2> holder;
        int nearer = 0;
        List<GearGearsPuzzleMill*> blockers;
        Vec2 place{0};
    };
    Landing Scan(Vec2 dropped) const;
    /// Where a drop here would send it.
    Vec2 LandingFor(Vec2 dropped) const;
    void FindPos();
    void GearSync();
    /// The angle at which its teeth lie between the other's.
    float MeshingAngle(const GearGearsPuzzleMill& parentGear, bool isLogged) const;
    void AlignDriven(List<const GearGearsPuzzleMill*>& aligned);
    void Touch();

    Routine C_MoveTowards(Vec2 endPos);
    Routine C_Touch();
    Routine C_ChangeAlpha(Ref<Image> image, float endValue, float seconds);

    Ref<GearsPuzzleMill> gearsPuzzle;
    Vec2 offsetPos{0};
    float radiusImageDefScale = 1;
    bool isDrag = false;
    /// From the start of a drag until it has landed.
    bool isLifted = false;
    RoutineHandle move;
    RoutineHandle flash;
    /// The colours that its teeth and body were given, to dull them by.
    List<std::pair<Ref<Image>, Color>> metals;
    bool isShownTurning = true;
};
