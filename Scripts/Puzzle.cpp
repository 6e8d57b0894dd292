/*
 * Runs a puzzle's overlay from opening to closing and calls the hooks that each puzzle overrides.
 * Start prepares the puzzle once and switches the canvas off; ActivePuzzle and Close then start
 * the fades. Overlay does the shared work on input and hiding.
 */
#include "Scripts/Puzzle.h"

#include "Scripts/Misc/Overlay.h"

COMPONENT(Puzzle);

void Puzzle::Describe(Fields& fields) {
    FIELDS(closeButton, Optional(openAC));
}

void Puzzle::Awake() {
    canvasGroup = node->GetInParents<CanvasGroup>();
    puzzleGO = node->GetInParents<Canvas>()->node;
    closeButton->onClick.Add(this, &Puzzle::Close);
}

void Puzzle::Start() {
    player = Player::Instance;
    playerCursor = PlayerCursor::Instance;
    soundManager = SoundManager::Instance;
    // Runs once the references are set and before the canvas goes off, so an override can use
    // both.
    PreparePuzzle();
    Overlay::Conceal(canvasGroup);
    puzzleGO->SetActive(false);
}

void Puzzle::ActivePuzzle() {
    Overlay::TakeInput();
    // The canvas has to be on before C_Show starts, since routines end with it.
    puzzleGO->SetActive(true);
    PrepareActivePuzzle();
    if (openAC) soundManager->PlaySound(openAC);
    StartRoutine(C_Show());
}

void Puzzle::Close() {
    PrepareClosePuzzle();
    StartRoutine(C_Close());
}

Routine Puzzle::C_Show() {
    co_await C_AlphaChange(canvasGroup, 1, Overlay::kFadeSeconds);
    // Clicks reach the puzzle only when the fade is complete, just before play begins.
    canvasGroup->blocksRaycasts = true;
    PlayPuzzle();
}

Routine Puzzle::C_Hide() {
    return Overlay::C_Hide(canvasGroup, C_AlphaChange(canvasGroup, 0, Overlay::kFadeSeconds));
}

Routine Puzzle::C_Close() {
    return Overlay::C_Close(C_Hide(), puzzleGO);
}

Routine Puzzle::C_AlphaChange(Ref<CanvasGroup> cg, float endAlpha, float seconds) {
    // Without the `::` this call would find the member itself and recurse without end.
    return ::C_AlphaChange(cg, endAlpha, seconds);
}
