#pragma once

#include "Scripts/Game.h"

class ShootPuzzleCaveInsideCity;

/// A cut-out of the shooting gallery. Each kind crosses the stage in its own way.
class TargetShootPuzzleCaveInsideCity : public Component {
public:
    /// What a hit adds to the score; it may be negative.
    int valus = 0;
    Ref<Button> button;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;

    /// Makes it a fresh target in a new colour.
    virtual void Prepare();
    /// Launches it: leftward for a `direct` of 1, rightward for -1.
    virtual void Move(int /*direct*/) {}
    void Hit();

protected:
    /// How far from the stage's middle the wings hide a target.
    static constexpr float kWing = 1500;

    /// Puts it upright at `startX`, facing its way, and sets it on a path at whose end it is parked.
    void Launch(int direct, float startX, Routine path);
    /// From wing to wing, at whatever height it has.
    void LaunchStraight(int direct, float seconds);
    /// An arch, during which it turns from `startZ` to the opposite angle.
    Routine C_Arch(Vec2 start, Vec2 end, float startZ, float seconds);
    void SetLocalY(float y) { node->SetLocalPosition({node->LocalPosition().x, y}); }

    Ref<Skeleton> sg;

private:
    Routine C_Move(Routine path);
    Routine C_Hit();
    static Routine C_Fall(Ref<Node> itemT, float endY);

    Ref<ShootPuzzleCaveInsideCity> shootPuzzle;
    RoutineHandle moveCoroutine;
    Ref<Text> valueText;
};
