/*
 * Holds the hero and the bee, flies the bee to the button, then plays the flushing on several rigs
 * together. The hero's node stays off until the water hole's animation is over.
 */
#include "Scripts/Game.h"

/// The arrival: the bee flies to the pump's button, and the pump flushes Quorin out of the water hole.
class StartCutsceneLVL7 final : public Component {
public:
    void Describe(Fields& fields) override {
        FIELDS(displaySA, quorinWaterHoleSA, quorinInWaterDeviceSA, waterDeviceButBrokenSA);
    }

    void Start() override {
        bee = Bee::Instance;
        player = Player::Instance;
        bee->isFreezed = true;
        player->Freez();
        player->node->SetActive(false);
        StartRoutine(ActionCutscene());
    }

private:
    static constexpr Vec2 kUp{0, 1};
    static constexpr float kFlightForce = 8;
    static constexpr float kFlightSeconds = 5;

    Routine ActionCutscene() {
        co_await bee->C_CurvedMoveTowards(waterDeviceButBrokenSA->node->Position(), kUp, kFlightForce, kFlightSeconds);

        displaySA->Play(0, "show");
        // The bee is free again as soon as its flight ends, before the hero is.
        bee->isFreezed = false;
        waterDeviceButBrokenSA->Play(0, "show");
        quorinInWaterDeviceSA->Play(0, "cutscene");
        // The other rigs run beside this one, whose length decides when the hero appears.
        co_await quorinWaterHoleSA->Play(0, "cutscene");

        player->node->SetActive(true);
        co_await Seconds(0);
        player->UnFreez();
        // A path to where he stands leaves him no way to go once he is free.
        player->NewPath(player->node->Position());
    }

    Ref<Bee> bee;
    Ref<Player> player;
    Ref<Skeleton> displaySA;
    Ref<Skeleton> quorinWaterHoleSA;
    Ref<Skeleton> quorinInWaterDeviceSA;
    Ref<Skeleton> waterDeviceButBrokenSA;
};
COMPONENT(StartCutsceneLVL7);
