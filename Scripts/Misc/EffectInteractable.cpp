/*
 * Connects the pointer's enter and exit events to one scaling routine, with 1 as the size at rest.
 */
#include "Scripts/Misc/Interactable.h"
#include "Scripts/Misc/Tweens.h"

/// Grows the `Interactable` on its node while the pointer is over it.
class EffectInteractable final : public Component {
public:
    void Start() override {
        const Ref<Interactable> interactable = node->Get<Interactable>();
        interactable->OnEnter(this, [this] { ChangeScale(kHoverScale, kSeconds); });
        interactable->OnExit(this, [this] { ChangeScale(1, kSeconds); });
    }

    // Both directions share one handle, so leaving midway replaces the growth instead of running
    // against it.
    void ChangeScale(float endScale, float sacands) { RestartRoutine(scaling, C_ScaleChange(node, endScale, sacands)); }

private:
    static constexpr float kHoverScale = 1.1f;
    static constexpr float kSeconds = 0.3f;

    RoutineHandle scaling;
};

COMPONENT(EffectInteractable);
