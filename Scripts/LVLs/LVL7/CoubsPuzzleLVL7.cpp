/*
 * Asks a question drawn at random, checks the row that is tapped and either draws a new question
 * or repairs the pump. GenNewQuestion fills the screen and the rows together and leaves the right
 * row in winIndex, which AnswerButtonClick compares with the tapped button. Both outcomes run as a
 * routine kept in verdict, and Close does nothing while one is running.
 */
#include "Scripts/LVLs/LVL7/CoubsPuzzleLVL7.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(CoubsPuzzleLVL7);

namespace {
constexpr float kPanelFadeSeconds = 0.5f;
}  // namespace

void CoubsPuzzleLVL7::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(displaySA, deviceSA, puzzleOkSG, puzzleTriggerGO, waterHole, gameCG, trueAC, falseAC);
    FIELDS(trueQuestionImagesArray, falseQuestionImagesArray, answersT, answerButtonsT);
    FIELDS(questionSpriteArray, answerSpriteArray);
}

void CoubsPuzzleLVL7::PreparePuzzle() {
    for (Node* row : answersT->Children()) answersImagesArray.push_back(row->GetAllInChildren<Image>());
    const List<Ref<Button>> buttons = answerButtonsT->GetAllInChildren<Button>();
    // Buttons and rows are matched by position: button i answers for row i, so both parents need
    // the same order.
    for (int i = 0; i < buttons.Count(); ++i) buttons[i]->onClick.Add(this, [this, i] { AnswerButtonClick(i); });
    GenNewQuestion();
}

void CoubsPuzzleLVL7::Close() {
    // Closing would end the routine half way, with the panel invisible for good.
    if (!verdict) Puzzle::Close();
}

void CoubsPuzzleLVL7::AnswerButtonClick(int index) {
    if (index == winIndex) {
        Win();
    } else {
        Wrong();
    }
}

void CoubsPuzzleLVL7::Win() {
    PlaySound(trueAC);
    verdict = StartRoutine(C_Win());
}

void CoubsPuzzleLVL7::Wrong() {
    PlaySound(falseAC);
    verdict = StartRoutine(C_NewQuestion());
}

void CoubsPuzzleLVL7::GenNewQuestion() {
    winIndex = Random::Range(0, answersImagesArray.Count());

    // Each row starts as a full copy of the answer; the wrong ones are changed further down. A
    // cube may be drawn twice.
    List<int> trueSet;
    for (int i = 0; i < trueQuestionImagesArray.Count(); ++i) {
        trueSet.push_back(Random::Range(0, answerSpriteArray.Count()));
        trueQuestionImagesArray[i]->sprite = questionSpriteArray[trueSet[i]];
        for (const auto& row : answersImagesArray) row[i]->sprite = answerSpriteArray[trueSet[i]];
    }

    List<int> cubes{0, 1, 2, 3};
    List<int> falseSet;
    for (int k = 0; k < falseQuestionImagesArray.Count(); ++k) {
        // Takes out the true cube of this place, so the false one is sure to differ from it. With
        // true cubes 2, 0 the choice is 0, 1, 3 and then 1, 3.
        std::erase(cubes, trueSet[k]);
        falseSet.push_back(Random::Pick(cubes));
        falseQuestionImagesArray[k]->sprite = questionSpriteArray[falseSet[k]];
    }

    List<int> places{0, 1};
    for (int row = 0; row < answersImagesArray.Count(); ++row) {
        if (row == winIndex) continue;
        // Each wrong row is changed in one place, and not in the same one: if the first draws
        // place 1, the other is left with place 0. Two places serve two wrong rows at most.
        const int place = Random::Pick(places);
        std::erase(places, place);
        answersImagesArray[row][place]->sprite = answerSpriteArray[falseSet[place]];
    }
}

Routine CoubsPuzzleLVL7::C_NewQuestion() {
    gameCG->blocksRaycasts = false;
    co_await C_AlphaChange(gameCG, 0, kPanelFadeSeconds);
    // Drawn while the panel is invisible, so the change is not seen.
    GenNewQuestion();
    co_await C_AlphaChange(gameCG, 1, kPanelFadeSeconds);
    gameCG->blocksRaycasts = true;
}

Routine CoubsPuzzleLVL7::C_Win() {
    SolvedFlourish::Show(*node);
    gameCG->blocksRaycasts = false;
    // Not awaited, so the panel fades while "show" plays.
    StartRoutine(C_AlphaChange(gameCG, 0, kPanelFadeSeconds));
    co_await puzzleOkSG->Play(0, "show");
    co_await C_AlphaChange(canvasGroup, 0, Overlay::kFadeSeconds);
    co_await deviceSA->Play(0, "ok");

    displaySA->Play(0, "ok");
    puzzleTriggerGO->SetActive(false);
    // From here on the pump's button shoots its jet instead of playing the broken one.
    waterHole->isRepaired = true;
    Overlay::ReturnInput();
    puzzleGO->SetActive(false);
}
