#include "Scripts/LVLs/LVL9/BeeFlightLVL9.h"
#include "Scripts/LVLs/LVL9/LocksPuzzleLVL9.h"

/// The flying machine's padlocks. The bee brings the keys to them, and the close-up opens.
class LockBeeLVL9 final : public ActionObjectBee {
public:
    Ref<Node> beeSAT;
    Ref<LocksPuzzleLVL9> locksPuzzle;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(beeSAT, locksPuzzle);
    }

    void StartAction() override {
        goCollider->SetEnabled(false);
        bee->isFreezed = true;
        player->Freez();
        bee->ActiveBee();
        StartRoutine(Action());
    }

private:
    Routine Action() {
        co_await BeeFlightLVL9::C_FlyTo(*node, *beeSAT);
        locksPuzzle->node->SetActive(true);
        locksPuzzle->ActivePuzzle();
    }
};

COMPONENT(LockBeeLVL9);
