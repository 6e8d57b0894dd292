#pragma once

#include "Engine/Engine.h"

/// The marker that shows where the hero can act. Its first two children swell and shrink in turn.
class ActiveAreaIcon final : public Component {
public:
    /// Of each half of the pulse.
    float seconds = 1;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Fades to `a`, and switches itself off once it is invisible.
    void Alpha(float a);

private:
    void Paint(float alpha);
    Routine C_Fade(float a);
    Routine C_Pulse();
    Routine C_Scale(Vec2 endScales);

    List<Ref<Node>> transformList;
    List<Ref<SpriteRenderer>> spriteRenderersList;
    List<Ref<Skeleton>> skeletonAnimationList;
    RoutineHandle fade;
};
