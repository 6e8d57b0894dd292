#pragma once

#include "Engine/Engine.h"

/// Where the cursor and the overlays ask for the interface's sounds.
struct UIEventManager {
    static inline Event<> OnShowPuzzle;
    static inline Event<> OnHidePuzzle;
    static inline Event<> OnTriggerClick;

    static void ShowPuzzle() { OnShowPuzzle(); }
    static void HidePuzzle() { OnHidePuzzle(); }
    static void TriggerClick() { OnTriggerClick(); }
};
