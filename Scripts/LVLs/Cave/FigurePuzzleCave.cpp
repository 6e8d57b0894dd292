/*
 * Paints a question and its answers so that just one answer matches it, and hands over the lantern
 * when the quiz is won. GenPuzzle picks the colours, C_Show brings in the bubble and the figure,
 * and Win swaps the hero's skeleton and wakes the fireflies.
 */
#include "Scripts/LVLs/Cave/FigurePuzzleCave.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(FigurePuzzleCave);

void FigurePuzzleCave::Describe(Fields& fields) {
    BubbleQuiz::Describe(fields);
    FIELDS(lanternPlayerSA, catchFireflyTriggerArray, catchFireflyTriggerGO, footstepsSound, quorinBubbleSA, strangeSA,
           strangerBubbleSA, colorArray, cellSpriteArray, LanternPuzzleTriggerGO);
}

void FigurePuzzleCave::Start() {
    BubbleQuiz::Start();
    player = Player::Instance;
    playerSA = player->skeletonAnimation;
    questionFigureGroupCG = questionFigureGroupT->Get<CanvasGroup>();
    strangeSA->Loop(0, "idle");
    GenPuzzle();
    PrepareShow();
}

void FigurePuzzleCave::GenPuzzle() {
    List<int> colorIndices;
    for (int cell = 0; cell < questionImageArray.Count(); ++cell) {
        // Each cell draws for itself, so a colour may turn up in several cells.
        colorIndices.push_back(Random::Range(0, colorArray.Count()));
        Paint(*questionImageArray[cell], cell, colorIndices[cell]);
        for (const Answer& answer : answerArray) Paint(*answer.imageArray[cell], cell, colorIndices[cell]);
    }

    winIndex = Random::Range(0, answerArray.Count());
    for (int i = 0; i < answerArray.Count(); ++i) {
        if (i == winIndex) continue;
        const int cell = Random::Range(0, colorIndices.Count());
        // Draws from one colour fewer and steps over the right one, so the cell is sure to differ.
        // With four colours and 1 as the right one, draws of 0, 1 and 2 become 0, 2 and 3. It
        // takes at least two colours.
        const int other = Random::Range(0, colorArray.Count() - 1);
        Paint(*answerArray[i].imageArray[cell], cell, other < colorIndices[cell] ? other : other + 1);
    }
}

void FigurePuzzleCave::Paint(Image& image, int cell, int colorIndex) const {
    image.color = colorArray[colorIndex];
    // The sprites run cell by cell in the order of colorArray: with four colours, cell 2 in colour
    // 1 is sprite 9.
    image.sprite = cellSpriteArray[cell * colorArray.Count() + colorIndex];
}

Routine FigurePuzzleCave::C_Show() {
    PlaySound(showAC);
    co_await quorinBubbleSA->Play(0, "play");
    co_await C_OpenBubble();

    for (int i = questionImageArray.Count() - 1; i >= 0; --i) {
        StartRoutine(C_AlphaChange(questionImageArray[i], 1, 0.5f));
        co_await Seconds(0.1f);
    }
    // The last fade began 0.1 seconds ago and takes 0.5, so it is over before the figure moves.
    co_await Seconds(0.5f);
    co_await C_LocalMove(questionFigureGroupT, Vec2(0), 0.5f, SmoothStep);
    co_await C_OfferAnswers();
}

Routine FigurePuzzleCave::C_Refuse() {
    co_await strangeSA->Play(0, "wrong_answer");
    strangeSA->Loop(0, "idle");
}

void FigurePuzzleCave::GrouppChangeAlpha(float endAlpha, float secends) {
    // Not awaited, so the question fades together with whatever the base class fades.
    StartRoutine(C_AlphaChange(questionFigureGroupCG, endAlpha, secends));
    BubbleQuiz::GrouppChangeAlpha(endAlpha, secends);
}

Routine FigurePuzzleCave::Win() {
    SolvedFlourish::Show(*node);
    co_await C_Hide();
    co_await strangerBubbleSA->Play(0, "broken");

    playerSA->node->SetActive(false);
    lanternPlayerSA->node->SetActive(true);
    lanternPlayerSA->Play(0, "take_lantern");
    // Left on his last pose, he would never breathe or blink again.
    lanternPlayerSA->Queue(0, player->idleAnimNameList[0], true);
    footstepsSound->SubscribeToEvent(lanternPlayerSA);
    co_await strangeSA->Play(0, "give_lantern");

    strangeSA->Loop(0, "idle_without_lantern");
    // From here on, code that animates the hero through the player reaches the skeleton with the
    // lantern.
    player->skeletonAnimation = lanternPlayerSA;
    // Without this the fireflies would blink, but their zones would never open.
    for (CatchFireflyTriggerCave* firefly : catchFireflyTriggerArray) firefly->ActivationTrigger();
    catchFireflyTriggerGO->SetActive(true);
    LanternPuzzleTriggerGO->SetActive(true);
    Overlay::ReturnInput();
    // Ends this routine as well, so the input has to be given back first.
    node->SetActive(false);
}
