/*
 * Hides the hero while the mushroom's sneeze plays on track 1, then lets go of him; the knock can
 * be repeated, since the collider stays on.
 */
#include "Scripts/Game.h"

/// The sleeping mushroom, who sneezes spores over Quorin as often as he knocks.
class MushroomTriggerGarden final : public ActionObject {
public:
    Ref<Skeleton> mushroomSA;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(mushroomSA);
    }
    void StartAction() override { StartRoutine(C_Action()); }

private:
    Routine C_Action() {
        constexpr float kDozeOffSeconds = 0.3f;
        player->Freez();
        player->FaceLeft();
        co_await EndOfFrame();
        playerSA->node->SetActive(false);
        co_await mushroomSA->Play(1, "play");
        // Fades track 1 out, so what plays beneath it shows again without a jump.
        mushroomSA->Empty(1, kDozeOffSeconds);
        player->UnFreez();
    }
};

COMPONENT(MushroomTriggerGarden);
