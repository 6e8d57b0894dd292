/*
 * Plays whack-a-mole as one loop that raises a random mole, waits for a hit or a timeout and goes
 * on until the game is won. Clicks reach Hit outside that loop and steer it through isHit and
 * isWin. A win pays into the city's purse and closes the puzzle.
 */
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Mole/MolePuzzleCaveInsideCity.h"

COMPONENT(MolePuzzleCaveInsideCity);

void MolePuzzleCaveInsideCity::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(molesT, targetScore, coinsSG, hitAC, showAC, hideAC, musicAC, musicTheme);
}

void MolePuzzleCaveInsideCity::PreparePuzzle() {
    coins = CoinsCaveInsideCity::Instance;
    moleSGList = molesT->GetAllInChildren<Skeleton>();
    moleButtonList = molesT->GetAllInChildren<Button>();
    for (const Ref<Button>& button : moleButtonList) {
        button->onClick.Add(this, [this, button] { Hit(button); });
        button->interactable = false;
    }
    scoreTextList = node->GetAllInChildren<Text>();
    scoreTextList[1]->text = std::to_string(targetScore);
}

void MolePuzzleCaveInsideCity::PrepareActivePuzzle() {
    soundManager->PlayMusic(musicAC);
    score = 0;
    isWin = false;
    scoreTextList[0]->text = "0";
    for (Skeleton* mole : moleSGList) mole->EmptyAll(0);
    // A mole may have been up at the last closing.
    for (Button* button : moleButtonList) button->interactable = false;
}

Routine MolePuzzleCaveInsideCity::C_Game() {
    while (true) {
        // Drawn afresh each time, so the same mole may come up twice in a row.
        const int i = Random::Range(0, moleSGList.Count());
        co_await C_PopUp(moleSGList[i], moleButtonList[i]);
        if (isWin) co_return;
        co_await NextFrame();
    }
}

Routine MolePuzzleCaveInsideCity::C_PopUp(Ref<Skeleton> mole, Ref<Button> button) {
    // A hit left over from the mole before would send this one down at once.
    isHit = false;
    co_await mole->Play(0, "start");

    PlaySound(showAC);
    // A hit counts from here on, even during "show"; the wait below is then skipped and "boom"
    // follows directly.
    button->interactable = true;
    co_await mole->Play(0, "show");
    // Stops at a hit or after about a second: with frames of 0.25 s it waits three times, at 0.25,
    // 0.5 and 0.75.
    for (float up = Time::Delta(); up < kUpSeconds && !isHit; up += Time::Delta()) co_await NextFrame();
    button->interactable = false;

    if (isHit) {
        co_await mole->Play(0, "boom");
    } else {
        PlaySound(hideAC);
    }
    co_await mole->Play(0, "hide");
}

void MolePuzzleCaveInsideCity::Hit(Ref<Button> button) {
    // Allows one hit per appearance; a quick second click could otherwise score before C_PopUp
    // resumes and disables the button.
    button->interactable = false;
    PlaySound(hitAC);
    isHit = true;
    scoreTextList[0]->text = std::to_string(++score);
    if (score >= targetScore) Win();
}

void MolePuzzleCaveInsideCity::Win() {
    Log::Info("Win!!");
    isWin = true;
    // The exchange returns the old flag and clears it, so the first win goes on to the coin
    // animation and later ones pay at once.
    if (!std::exchange(isFirst, false)) return PayAndClose();
    // Keeps clicks off the puzzle while the coins play, since the prize is paid after that.
    canvasGroup->blocksRaycasts = false;
    StartRoutine(C_CoinsAnim());
}

Routine MolePuzzleCaveInsideCity::C_CoinsAnim() {
    co_await coinsSG->Play(0, "play");
    coinsSG->Play(0, "idle");
    PayAndClose();
}

void MolePuzzleCaveInsideCity::PayAndClose() {
    coins->SetCoins(kPrize);
    Close();
}
