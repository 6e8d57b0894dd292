#include "Scripts/Game.h"

/// The bell by the notice board. The crow answers it with the first code, and the first ring turns the board's page,
/// which points to the mole.
class BoargLVL8 final : public ActionObject {
public:
    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(boardSA, bottomNumberBubbleCollider, topNumberBubbleSA);
    }

    void Start() override {
        ActionObject::Start();
        bottomNumberBubbleCollider->SetEnabled(false);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        player->Freez();
        player->FaceRight();
        StartRoutine(ActionPlayer());
        if (std::exchange(isFirst, false)) StartRoutine(ActionBoard());
    }

private:
    static constexpr float kPageDelay = 0.5f;

    Routine ActionPlayer() {
        co_await playerSA->Play(1, "press_water_button");
        co_await topNumberBubbleSA->Play(0, "play");
        player->UnFreez();
        goCollider->SetEnabled(true);
    }

    Routine ActionBoard() {
        co_await Seconds(kPageDelay);
        co_await boardSA->Play(0, "page_move");
        boardSA->Loop(0, "page_move_idle");
        bottomNumberBubbleCollider->SetEnabled(true);
    }

    Ref<Skeleton> boardSA;
    Ref<Collider> bottomNumberBubbleCollider;
    Ref<Skeleton> topNumberBubbleSA;
    bool isFirst = true;
};
COMPONENT(BoargLVL8);
