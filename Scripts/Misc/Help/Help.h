#pragma once

#include "Engine/Engine.h"

/// The base of a scene's tutorial. It keeps its hints showing the device that the player is holding.
class Help : public Component {
public:
    /// Each has a skin for every control scheme.
    List<Ref<Skeleton>> helpSAArray;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Fades at 1 a second. One fade runs at a time: a hint that was still fading stays as it is.
    void AlphaChange(Ref<Skeleton> sa, float endAlpha);

private:
    void OnControlsChanged(const PlayerInput& input);
    static Routine C_AlphaChange(Ref<Skeleton> sa, float endAlpha);

    Ref<PlayerInput> playerInput;
    RoutineHandle fade;
};
