#pragma once

#include "Scripts/LVLs/Cave/FireflyPuzzle/LanternFireflysPuzzleTriggerCave.h"

/// A firefly in the open. It blinks, can be tapped while it shines, and is caught once the lantern is whole.
class CatchFireflyTriggerCave final : public ActionObjectBee {
public:
    /// The sprites beneath it are the glow that flies into the lantern.
    Ref<Skeleton> fireflySA;
    Ref<Node> lanternT;
    Ref<LanternFireflysPuzzleTriggerCave> lanternFireflysPuzzleTrigger;
    /// The light on the path that shows where he can catch it from; it shines and dims with the firefly.
    Ref<SpriteRenderer> poolSR;

    bool isActivated = false;
    bool isBrokenLantern = true;

    void Describe(Fields& fields) override;
    void OnEnable() override { RestartRoutine(blinckCoroutine, C_Blinck()); }
    void Start() override;
    void StartAction() override;

    void ActivationTrigger() { isActivated = true; }
    void FixLantern() { isBrokenLantern = false; }

private:
    void OpenZone(bool isOpen);
    void SetGlow(float alpha);
    void SetShine(float alpha);
    TrackEntry RaiseLantern();

    Routine C_Blinck();
    Routine C_Action();
    Routine C_ActionBroken();
    Routine C_SkeletonAlphaChange(float startA, float endA);
    Routine C_SpriteRendererAlphaChange(float startA, float endA);
    Routine C_Catch(Ref<Node> fireflyT);

    List<Ref<SpriteRenderer>> srArray;
    List<Ref<BoneFollower>> bfArray;
    Ref<Collider> triggerCollider;
    RoutineHandle blinckCoroutine;
    float poolAlpha = 1;
};
