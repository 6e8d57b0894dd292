#pragma once

#include "Scripts/LVLs/LVL7/WaterHoleLVL7.h"

/// The quiz that repairs the pump: which of three rows of cubes is the one on its screen?
class CoubsPuzzleLVL7 final : public Puzzle {
public:
    Ref<Skeleton> displaySA;
    Ref<Skeleton> deviceSA;
    Ref<Skeleton> puzzleOkSG;
    Ref<Node> puzzleTriggerGO;
    Ref<WaterHoleLVL7> waterHole;
    List<Ref<Image>> trueQuestionImagesArray;
    /// The cubes that the wrong rows have in their first and second place.
    List<Ref<Image>> falseQuestionImagesArray;
    Ref<Node> answersT;
    Ref<Node> answerButtonsT;
    /// The same cubes in the same order, as the screen and as the rows show them.
    List<Sprite> questionSpriteArray;
    List<Sprite> answerSpriteArray;
    Ref<CanvasGroup> gameCG;
    AudioClip trueAC;
    AudioClip falseAC;

    List<List<Ref<Image>>> answersImagesArray;
    int winIndex = 0;

    void Describe(Fields& fields) override;
    void Close() override;

    void AnswerButtonClick(int index);
    void GenNewQuestion();

private:
    void PreparePuzzle() override;
    void Win();
    void Wrong();
    Routine C_Win();
    Routine C_NewQuestion();

    RoutineHandle verdict;
};
