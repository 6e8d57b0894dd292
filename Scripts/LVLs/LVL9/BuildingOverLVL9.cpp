/*
 * Fades sprites and skeletons together, out when the player enters the trigger and in when he
 * leaves. Each crossing replaces the running fade, and the new one takes its starting time from
 * the current alpha.
 */
#include "Scripts/Game.h"

/// The front of the house, which fades away while the hero is inside.
class BuildingOverLVL9 final : public Component {
public:
    Ref<Node> spriteT;
    Ref<Node> skeletonT;

    void Describe(Fields& fields) override { FIELDS(spriteT, skeletonT); }

    void Start() override {
        spriteRendererList = spriteT->GetOnEachChild<SpriteRenderer>();
        skeletonRendererList = skeletonT->GetOnEachChild<Skeleton>();
    }

    void OnTriggerEnter(Collider& other) override {
        if (IsPlayer(other)) RestartRoutine(fade, ShowBuilding(false));
    }

    void OnTriggerExit(Collider& other) override {
        if (IsPlayer(other)) RestartRoutine(fade, ShowBuilding(true));
    }

private:
    Routine ShowBuilding(bool isShow) {
        const float endAlpha = isShow ? 1 : 0;
        // The first sprite speaks for all, since SetAlpha gives them one value; the list must not
        // be empty.
        const float alpha = spriteRendererList[0]->Alpha();
        // A full fade lasts one second. Turned back at alpha 0.25, showing starts at t = 0.25 and
        // needs 0.75 seconds; at alpha 1 the loop is skipped.
        for (float t = isShow ? alpha : 1 - alpha; t < 1;) {
            t += Time::Delta();
            SetAlpha(Lerp(1 - endAlpha, endAlpha, SmoothStep(Clamp01(t))));
            co_await NextFrame();
        }
        SetAlpha(endAlpha);
    }

    void SetAlpha(float alpha) {
        for (SpriteRenderer* sprite : spriteRendererList) sprite->SetAlpha(alpha);
        for (Skeleton* skeleton : skeletonRendererList) skeleton->SetAlpha(alpha);
    }

    List<Ref<SpriteRenderer>> spriteRendererList;
    List<Ref<Skeleton>> skeletonRendererList;
    RoutineHandle fade;
};

COMPONENT(BuildingOverLVL9);
