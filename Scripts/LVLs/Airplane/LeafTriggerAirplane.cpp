/*
 * Turns repeated use into a tapping contest. The first tap starts C_Action, and later ones only
 * raise activationCount, which is compared once the pull animation has ended. Success hands the
 * leaf to the airplane through setLeaf and stirs the old man; failure puts the leaf back to idle
 * for another try.
 */
#include "Scripts/LVLs/Airplane/LeafTriggerAirplane.h"

COMPONENT(LeafTriggerAirplane);

void LeafTriggerAirplane::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(leafSA, leafQuorinSA, oldManSA, airPlaneTrigger, leafDisableTriggersGO, oldManBubbleTrigger, helpSA);
}

void LeafTriggerAirplane::Start() {
    ActionObjectBee::Start();
    activeAreaIcon = actionObjectGO->GetInChildren<ActiveAreaIcon>();
    actionObjectCollider = node->Get<Collider>();
    HideHelp();
    actionObjectGO->SetActive(false);
}

void LeafTriggerAirplane::StartAction() {
    if (activationCount++ == 0) StartRoutine(C_Action());
    if (const Ref<TapRhythm> pips = helpSA->node->Get<TapRhythm>()) pips->Count(activationCount);
}

Routine LeafTriggerAirplane::C_Action() {
    constexpr int kTapsToTear = 4;

    co_await player->C_MoveTowards(leafSA->node->Position());
    player->FaceLeft();
    // The entry is kept and awaited further down, so that the help can fade in while the pull is
    // still playing.
    const TrackEntry pull = leafSA->Play(0, "take_leaf_start");
    co_await NextFrame();

    player->skeletonAnimation->node->SetActive(false);
    InviteTaps(true);
    helpSA->node->SetActive(true);
    StartRoutine(C_AlphaChange(helpSA, 1, 1));
    co_await pull;
    InviteTaps(false);

    // The tap that began the pull counts, so three more are enough; with two more the leaf holds.
    if (activationCount >= kTapsToTear) {
        goCollider->SetEnabled(false);
        StartRoutine(C_ActionOldMan());
        co_await leafSA->Play(0, "take_leaf_end_long");
        leafSA->node->SetActive(false);
        player->SkeletonAnimationChange(leafQuorinSA);
        leafDisableTriggersGO->SetActive(false);
        airPlaneTrigger->setLeaf = true;
    } else {
        co_await leafSA->Play(0, "take_leaf_end");
        leafSA->Loop(0, "idle");
    }
    // Reset only after the closing animation. A tap during it finds a count above 0 and cannot
    // start a second pull.
    activationCount = 0;
    HideHelp();
    player->UnFreez();
}

Routine LeafTriggerAirplane::C_ActionOldMan() {
    // Set before he looks round, so a bubble started from now on is the quarrel.
    oldManBubbleTrigger->isQuarrel = true;
    co_await oldManSA->Play(0, "look");
    oldManSA->Loop(0, "idle_look");
}

void LeafTriggerAirplane::InviteTaps(bool isInviting) {
    constexpr float kUrgentPulse = 0.1f;

    activeAreaIcon->seconds = isInviting ? kUrgentPulse : 1;
    activeAreaIcon->Alpha(isInviting ? 1 : 0);
    actionObjectCollider->SetEnabled(isInviting);
}

void LeafTriggerAirplane::HideHelp() {
    if (const Ref<TapRhythm> pips = helpSA->node->Get<TapRhythm>()) pips->Count(0);
    helpSA->SetAlpha(0);
    helpSA->node->SetActive(false);
}
