#include "Scripts/Game.h"

/// The stairs behind the door: the hero climbs them out of sight, and the next scene loads.
class ExitTriggerCaveInside final : public ActionObjectBee {
public:
    /// The rock around the doorway, which he passes behind.
    Ref<SpriteRenderer> caveSR;

    void Describe(Fields& fields) override;
    void StartAction() override;

private:
    static constexpr int kOrderBeforeHero = 5;
    static constexpr Vec2 kStairs{2.5f, 1.5f};

    Routine C_Action();
};
COMPONENT(ExitTriggerCaveInside);

void ExitTriggerCaveInside::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(caveSR);
}

void ExitTriggerCaveInside::StartAction() {
    player->Freez();
    StartRoutine(C_Action());
}

Routine ExitTriggerCaveInside::C_Action() {
    caveSR->sortingOrder = kOrderBeforeHero;
    co_await player->C_MoveTowards(targetTransform->Position());
    StartRoutine(player->C_MoveTowards(player->node->Position() + kStairs));
    co_await Seconds(1);
    gameManager->LoadNextScene();
}
