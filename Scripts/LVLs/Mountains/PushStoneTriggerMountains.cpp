/*
 * Sends the bee to the cairn, plays its fall, and then turns on the stones that lie on the path.
 * Until the fall is over their sprites and colliders stay off, while their shadows fade in on
 * timers of their own. The hero is frozen from the bee's departure until the stones can be
 * reached.
 */
#include "Scripts/Game.h"

/// The cairn on the crag. The bee topples it, and its stones roll down to the path.
class PushStoneTriggerMountains final : public ActionObjectBee {
public:
    /// A stone where it comes to rest.
    struct Stone {
        Ref<SpriteRenderer> stoneSR;
        Ref<SpriteRenderer> shadowSR;
        Ref<Collider> collider;

        void Describe(Fields& fields) { FIELDS(stoneSR, shadowSR, collider); }
    };

    Ref<Skeleton> stoneSA;
    List<Stone> stoneArray;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(stoneSA, stoneArray);
    }

    void Start() override {
        ActionObjectBee::Start();
        SetStonesOnPath(false);
        // SetStonesOnPath leaves the shadows alone, so they are made clear here and wait for
        // C_HideShadow.
        for (const Stone& stone : stoneArray) stone.shadowSR->SetAlpha(0);
    }

    void StartAction() override {
        // Turned off at once and never on again here, so the cairn falls only once.
        goCollider->SetEnabled(false);
        StartRoutine(C_Action());
    }

private:
    static constexpr Vec2 kFlightDirection{1, 1};
    static constexpr float kFlightForce = 3, kFlightSeconds = 3;
    static constexpr float kFirstLanding = 2.1f, kSecondLanding = 3.1f;
    static constexpr float kShadowSeconds = 0.5f;

    Routine C_Action() {
        player->Freez();
        player->FaceLeft();
        co_await bee->C_CurvedMoveTowards(node->Position(), kFlightDirection, kFlightForce, kFlightSeconds);

        bee->isFreezed = false;
        // Both timers start together with the fall, as they must to match it. The first shadow
        // begins to show at 2.1 seconds and is full at 2.6, the second at 3.1 and 3.6. stoneArray
        // therefore needs at least two entries.
        StartRoutine(C_HideShadow(stoneArray[0].shadowSR, kFirstLanding));
        StartRoutine(C_HideShadow(stoneArray[1].shadowSR, kSecondLanding));
        playerSA->Play(1, "look_fall_stone");
        co_await stoneSA->Play(0, "play");

        SetStonesOnPath(true);
        player->UnFreez();
    }

    /// Keeps the shadow hidden until its stone lands.
    Routine C_HideShadow(Ref<SpriteRenderer> shadowSR, float delta) {
        co_await Seconds(delta);
        co_await C_AlphaChange(shadowSR, 1, kShadowSeconds);
    }

    void SetStonesOnPath(bool isOnPath) {
        for (const Stone& stone : stoneArray) {
            stone.collider->SetEnabled(isOnPath);
            stone.stoneSR->SetEnabled(isOnPath);
        }
    }
};
COMPONENT(PushStoneTriggerMountains);
