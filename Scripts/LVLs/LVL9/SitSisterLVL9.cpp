/*
 * Walks the sister to her bench on the first use and wakes her on the second, with isSit choosing
 * between the two. The hero is frozen for the length of either routine. The first opens the third
 * walking zone; the second closes both zones and enables the fly machine's collider.
 */
#include "Scripts/LVLs/LVL9/SisterLVL9.h"

/// The sister's bench. The hero first asks her to rest there, and wakes her when the machine is ready.
class SitSisterLVL9 final : public ActionObject {
public:
    Ref<Node> secondNodeMoveZoneGO;
    Ref<Node> thirdNodeMoveZoneGO;
    Vec2 sisterTargetPos{0};
    float speed = 2;
    Ref<Collider> flyMachineLVL9Collider;

    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(secondNodeMoveZoneGO, thirdNodeMoveZoneGO, sisterTargetPos, speed, flyMachineLVL9Collider);
    }

    void Start() override {
        ActionObject::Start();
        sister = SisterLVL9::Instance;
        thirdNodeMoveZoneGO->SetActive(false);
        // Comes after the switch, so that the scan finds the third zone closed.
        Navigation::Rescan();
        flyMachineLVL9Collider->SetEnabled(false);
    }

    void StartAction() override {
        player->Freez();
        // Neither routine turns this back on, so the second use waits until another script does.
        goCollider->SetEnabled(false);
        player->FaceLeft();
        StartRoutine(isSit ? WakeUpAction() : SitAction());
    }

private:
    Routine SitAction() {
        isSit = true;
        // A frozen sister skips her own Update, which would otherwise pull her back toward her
        // target. That is why her animation, facing and steps are all driven from here.
        sister->Freez();
        sister->sisterSA->Loop(0, "walk");
        sister->Direction(sisterTargetPos.x);
        while (!SamePoint(sister->node->Position(), sisterTargetPos)) {
            sister->node->SetPosition(MoveTowards(sister->node->Position(), sisterTargetPos, speed * Time::Delta()));
            co_await NextFrame();
        }
        sister->FaceRight();
        sister->sisterSA->Play(0, "sit");
        co_await playerSA->Play(1, "talk_to_sister");

        sister->sisterSA->Loop(0, "sit_loop");
        thirdNodeMoveZoneGO->SetActive(true);
        Navigation::Rescan();
        player->UnFreez();
    }

    Routine WakeUpAction() {
        co_await sister->sisterSA->Play(0, "wake");

        sister->UnFreez();
        secondNodeMoveZoneGO->SetActive(false);
        thirdNodeMoveZoneGO->SetActive(false);
        Navigation::Rescan();
        flyMachineLVL9Collider->SetEnabled(true);
        player->UnFreez();
    }

    Ref<SisterLVL9> sister;
    bool isSit = false;
};

COMPONENT(SitSisterLVL9);
