#pragma once

#include "Engine/Engine.h"

class IActionObject;

/// The marker that shows where the hero can act. Its first two children swell and shrink in turn.
///
/// A marker is where the player taps: while it is shown, a tap on it is a tap on its object, wherever that object's own
/// tap area lies.
class ActiveAreaIcon final : public Component {
public:
    /// Those that are on, shown or not.
    static inline std::vector<const ActiveAreaIcon*> live;

    /// Of each half of the pulse.
    float seconds = 1;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Fades to `a`, and switches itself off once it is invisible.
    void Alpha(float a);

    /// Shown, or on its way to being shown.
    bool IsShown() const { return shownAlpha > 0; }
    /// Whether a tap at this world point falls on the picture, with a margin for a finger.
    bool Covers(Vec2 world) const;
    /// The object it marks: on its parent, or on one of the parent's children.
    const Ref<IActionObject>& Owner() const { return owner; }

private:
    void Paint(float alpha);
    Routine C_Fade(float a);
    Routine C_Pulse();
    Routine C_Scale(Vec2 endScales);

    List<Ref<Node>> transformList;
    List<Ref<SpriteRenderer>> spriteRenderersList;
    List<Ref<Skeleton>> skeletonAnimationList;
    RoutineHandle fade;
    Ref<IActionObject> owner;
    float shownAlpha = 0;
};
