/*
 * Draws a random safe and light pattern, shows them as clues in the scene, and compares the
 * player's lights with them after each click. PreparePuzzle fixes the answer, SectionClick toggles
 * one light, and WinCheck starts C_Win once both the safe and all eighteen lights agree. The
 * trigger that opens the panel must set `curentSafe` beforehand.
 */
#include "Scripts/LVLs/Airplane/Puzzle/Locker/LockerPuzzleAirplane.h"

COMPONENT(LockerPuzzleAirplane);

void LockerPuzzleAirplane::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(sectionTList, gameSymbolTList, safeSpriteList, SafeNumberImageList, safeArray);
    FIELDS(hatQuorinSA, leafQuorinSAArray, safesGO, onAC, offAC);
}

void LockerPuzzleAirplane::PreparePuzzle() {
    winSafe = Random::Range(0, safeArray.Count());
    for (const Ref<Image> image : SafeNumberImageList) {
        image->sprite = safeSpriteList[winSafe];
        image->SetNativeSize();
    }
    winSection = Random::Range(0, 2);
    // One of three true values is cleared, so a spoke wants either two lights or one, never none
    // or all. With `winArray` {true, false, true} and `winSection` 0, spokes 0, 2 and 4 want on,
    // off, on, and spokes 1, 3 and 5 want off, on, off. The array is not refilled here, so this
    // should run once for each puzzle.
    winArray[Random::Range(0, kLights)] = false;

    for (int section = 0; section < kSections; ++section) {
        const List<Ref<Interactable>> buttons = sectionTList[section]->GetAllInChildren<Interactable>();
        for (int light = 0; light < kLights; ++light) {
            buttons[light]->OnClick(this, [this, section, light] { SectionClick(section, light); });
            // SetLight uses this entry, so it must be stored before the call below.
            lightGOArray[section][light] = buttons[light]->node->Child(0);
            SetLight(section, light, false);
        }
        for (const Ref<Node> panel : gameSymbolTList) {
            const List<Ref<Image>> symbols = panel->Child(section)->GetAllInChildren<Image>();
            for (int light = 0; light < kLights; ++light) symbols[light]->SetEnabled(IsWanted(section, light));
        }
    }
}

// The safes share one panel, so each opening clears the lights left from the last try.
void LockerPuzzleAirplane::PrepareActivePuzzle() {
    for (int section = 0; section < kSections; ++section) {
        for (int light = 0; light < kLights; ++light) SetLight(section, light, false);
    }
}

void LockerPuzzleAirplane::SetLight(int section, int light, bool isOn) {
    sectionStateArray[section][light] = isOn;
    lightGOArray[section][light]->SetActive(isOn);
}

void LockerPuzzleAirplane::SectionClick(int sectionIndex, int buttonIndex) {
    const bool wasOn = sectionStateArray[sectionIndex][buttonIndex];
    PlaySound(wasOn ? offAC : onAC);
    SetLight(sectionIndex, buttonIndex, !wasOn);
    WinCheck();
}

void LockerPuzzleAirplane::WinCheck() {
    // The right lights at the wrong safe do nothing, and give the player no sign.
    if (curentSafe != winSafe) return;
    for (int section = 0; section < kSections; ++section) {
        for (int light = 0; light < kLights; ++light) {
            if (sectionStateArray[section][light] != IsWanted(section, light)) return;
        }
    }
    Win();
}

void LockerPuzzleAirplane::Win() {
    Log::Info("LockerPuzzle - Win!!");
    isWin = true;
    StartRoutine(C_Win());
}

Routine LockerPuzzleAirplane::C_Win() {
    const Safe safe = safeArray[winSafe];
    // Clicks must stop before the first wait, or another one could change the lights and run
    // WinCheck again during the ending.
    canvasGroup->blocksRaycasts = false;
    co_await C_AlphaChange(canvasGroup, 0, Overlay::kFadeSeconds);
    co_await safe.doorSA->Play(0, "open");

    // The figure in the safe vanishes in the same step in which the hero's skeleton is changed, so
    // that the two are not seen together.
    safe.quorinSA->node->SetActive(false);
    player->SkeletonAnimationChange(hatQuorinSA);
    // Without a cross-fade, or the hat would start on his head.
    hatQuorinSA->ClearTrack(0);
    co_await hatQuorinSA->Play(0, "take_hat");
    hatQuorinSA->Loop(0, player->idleAnimNameList[0]);
    co_await safe.doorSA->Play(0, "close");

    for (const Ref<Skeleton> figure : leafQuorinSAArray) figure->SetSkin("airplane_hat");
    safesGO->SetActive(false);
    Close();
}
