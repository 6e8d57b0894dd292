/*
 * Compares the latest rings with a shuffled melody and, on a match, raises the golem and grows the
 * crystal. Start shuffles the melody and numbers the triggers; a ring then arrives in
 * MagicBellActive, which records it and checks for the win. HelpActive plays the melody with the
 * zones switched off.
 */
#include "Scripts/LVLs/CaveInside2/Puzzle/MagicBells/MagicBellsPuzzleCaveInside2.h"

#include "Scripts/LVLs/CaveInside2/Puzzle/MagicBells/TriggerMagicBellsPuzzleCaveInside2.h"

COMPONENT(MagicBellsPuzzleCaveInside2);

namespace {

constexpr float kGolemRiseSeconds = 3;
constexpr float kCrystalGrowSeconds = 3;

}  // namespace

void MagicBellsPuzzleCaveInside2::Describe(Fields& fields) {
    FIELDS(gameMagicBellsT, lakeGolemSA, crystalT, audioSource, helpAC);
}

void MagicBellsPuzzleCaveInside2::Start() {
    player = Player::Instance;
    bee = Bee::Instance;
    gameMagicBellSAList = gameMagicBellsT->GetAllInChildren<Skeleton>();
    defBeeTargetT = player->node->Find("BeeTarget");
    audioSource->clip = helpAC;

    Random::Shuffle(winIndexList);
    triggerColliderList = node->GetOnEachChild<Collider>();
    int index = 0;
    // These numbers index both the zones and the bells' skeletons, so all three must come in the
    // same order.
    for (const auto& trigger : node->GetAllInChildren<TriggerMagicBellsPuzzleCaveInside2>()) trigger->index = index++;
    crystalT->SetActive(false);
}

void MagicBellsPuzzleCaveInside2::MagicBellActive(int index) {
    // The bell rung before is freed and this one blocked, so none rings twice running. Enabling
    // comes first because both can be bell 0 on the first ring.
    triggerColliderList[currentIndexList[0]]->SetEnabled(true);
    triggerColliderList[index]->SetEnabled(false);
    gameMagicBellSAList[index]->Play(0, "play");
    // Keeps the last four rings, newest first, so a wrong note needs no reset. Ringing 2, 0, 3, 1
    // leaves {1, 3, 0, 2}.
    currentIndexList.insert(currentIndexList.begin(), index);
    currentIndexList.pop_back();
    CheckWin();
}

void MagicBellsPuzzleCaveInside2::HelpActive() {
    audioSource->Play();
    StartRoutine(C_HelpActive());
}

void MagicBellsPuzzleCaveInside2::CheckWin() {
    if (currentIndexList == winIndexList) {
        Win();
    } else {
        BeeWait();
    }
}

void MagicBellsPuzzleCaveInside2::Win() {
    beeWaitCoroutine.Stop();
    bee->target = defBeeTargetT;
    SetZonesEnabled(false);
    StartRoutine(C_GolemAnim());
    StartRoutine(C_CristalScale());
}

void MagicBellsPuzzleCaveInside2::BeeWait() {
    if (!beeWaitCoroutine) beeWaitCoroutine = StartRoutine(C_BeeWait());
}

void MagicBellsPuzzleCaveInside2::SetZonesEnabled(bool value) {
    for (const auto& zone : triggerColliderList) zone->SetEnabled(value);
}

Routine MagicBellsPuzzleCaveInside2::C_HelpActive() {
    SetZonesEnabled(false);
    // Runs backwards because the last note is stored first. Bells count from 0 but animations from
    // 1, and index kBells is the help bell.
    for (int i = kBells - 1; i >= 0; --i) {
        const std::string note = "play" + std::to_string(winIndexList[i] + 1);
        co_await gameMagicBellSAList[kBells]->Play(0, note);
    }
    SetZonesEnabled(true);
}

Routine MagicBellsPuzzleCaveInside2::C_BeeWait() {
    while (!player->isMove) co_await NextFrame();
    bee->target = defBeeTargetT;
}

Routine MagicBellsPuzzleCaveInside2::C_GolemAnim() {
    // The crane may take the crystal, and send the golem down, before it has fully risen.
    const bool hasRisen = co_await lakeGolemSA->Play(0, "show");
    if (hasRisen) lakeGolemSA->Loop(0, "show_idle");
}

Routine MagicBellsPuzzleCaveInside2::C_CristalScale() {
    crystalT->SetActive(true);
    co_await Seconds(kGolemRiseSeconds);
    co_await C_ScaleChange(crystalT, 1.0f, kCrystalGrowSeconds);
}
