/*
 * Boards the crane with two routines side by side, one for the hero and one for the bee. They meet
 * in cranePuzzle: the bee's routine hands over the key, and the hero's opens the controls once
 * "inside" has played.
 */
#include "Scripts/LVLs/LVL6/CraneLVL6.h"

#include "Scripts/LVLs/LVL6/Cabin.h"

COMPONENT(CraneLVL6);

void CraneLVL6::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(craneSA, playerJumpSA, cranePuzzle, posTargetT, keyGO);
}

void CraneLVL6::Start() {
    ActionObject::Start();
    playerJumpMR = playerJumpSA;
    bee = Bee::Instance;
    beeMR = bee->node->GetInChildren<Skeleton>();
    keySR = keyGO->Get<SpriteRenderer>();
}

void CraneLVL6::StartAction() {
    player->Freez();
    StartRoutine(Action());
    StartRoutine(BeeEnter());
}

Routine CraneLVL6::Action() {
    player->FaceRight();
    player->node->SetParent(posTargetT);
    co_await EndOfFrame();

    player->node->SetActive(false);
    playerJumpMR->sortingOrder = Cabin::kHeroOutside;
    playerJumpSA->node->SetActive(true);
    playerJumpSA->Play(0, "jump_bot");
    co_await Seconds(0.1f);
    playerJumpMR->sortingOrder = Cabin::kHeroInside;
    co_await Seconds(1);

    playerJumpSA->node->SetActive(false);
    co_await craneSA->Play(0, "inside");
    cranePuzzle->node->Parent()->SetActive(true);
    cranePuzzle->ActivePuzzle();
}

Routine CraneLVL6::BeeEnter() {
    const RoutineHandle flight = StartRoutine(Cabin::C_BeeFlight(bee, posTargetT->Position()));
    co_await Seconds(Cabin::kFlightSeconds / 2);

    beeMR->sortingOrder = Cabin::kBeeInside;
    bee->FaceRight();
    if (key) keySR->sortingOrder = Cabin::kBeeInside;
    co_await flight;

    bee->node->SetParent(posTargetT);
    bee->FaceLeft();
    if (!key) co_return;
    // Must be set before ActivePuzzle runs, as that starts the engine, the smoke and the cable
    // sound only if it finds the key.
    cranePuzzle->key = true;
    // Later boardings then skip keySR too, whose object is destroyed below.
    key = false;
    keyGO->Destroy();
}
