/*
 * Swaps a wall for the interior behind it as the player crosses a trigger. C_Prepare hides the
 * interior one frame after Start; from then on OnCrossing passes 0 or 1 to C_ChangeAlpha, which
 * first shows what is to appear, then fades the wall, and last hides what is no longer seen.
 */
#include "Scripts/Game.h"

/// Fades the mill's outer wall away while Quorin is inside.
class MillOverMill final : public Component {
public:
    Ref<Node> overT;
    Ref<Node> wingsBackT;
    /// Shown only while the interior is hidden.
    Ref<Node> fakeTopSideGO;
    /// The interior. Nothing here may run a routine or be switched by another script.
    List<Ref<Node>> hideGOArray;

    void Describe(Fields& fields) override { FIELDS(overT, wingsBackT, fakeTopSideGO, hideGOArray); }
    void Start() override {
        srArray = overT->GetAllInChildren<SpriteRenderer>();
        wingsBackSMArray = wingsBackT->GetAllInChildren<SpriteMask>();
        StartRoutine(C_Prepare());
    }
    void OnTriggerEnter(Collider& other) override { OnCrossing(other, 0); }
    void OnTriggerExit(Collider& other) override { OnCrossing(other, 1); }

private:
    static constexpr float kFadeRate = 2;

    void OnCrossing(const Collider& other, float targetAlpha) {
        if (IsPlayer(other) && node->ActiveInHierarchy()) ChangeAlpha(targetAlpha);
    }
    void ChangeAlpha(float targetAlpha) { RestartRoutine(changeAlphaCoroutine, C_ChangeAlpha(targetAlpha)); }

    void ShowObjects(bool isShow) {
        fakeTopSideGO->SetActive(!isShow);
        for (Node* each : hideGOArray) each->SetActive(isShow);
    }
    void EnableMask(bool isEnable) {
        for (SpriteMask* mask : wingsBackSMArray) mask->SetEnabled(isEnable);
    }
    void ShowWall(bool isShow) {
        overT->SetActive(isShow);
        EnableMask(isShow);
    }

    Routine C_Prepare() {
        co_await NextFrame();
        EnableMask(true);
        ShowObjects(false);
    }

    Routine C_ChangeAlpha(float targetAlpha) {
        // The exact comparison holds because the callers pass the literals 0 and 1.
        const bool isLeaving = targetAlpha == 1;
        isLeaving ? ShowWall(true) : ShowObjects(true);
        // Starts from the wall's present alpha, so turning back at 0.4 goes on from 0.4 without a
        // jump. The wall needs at least one sprite for this.
        co_await C_Approach(srArray[0]->Alpha(), targetAlpha, kFadeRate, [&](float alpha) {
            // The whole colour is replaced, so a tint on a wall sprite does not outlast a fade.
            for (SpriteRenderer* sr : srArray) sr->color = Color::White(alpha);
        });
        isLeaving ? ShowObjects(false) : ShowWall(false);
    }

    List<Ref<SpriteRenderer>> srArray;
    List<Ref<SpriteMask>> wingsBackSMArray;
    RoutineHandle changeAlphaCoroutine;
};

COMPONENT(MillOverMill);
