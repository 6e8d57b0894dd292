#pragma once

#include "Scripts/Misc/Interactable.h"

/// A riddle in speech bubbles: a figure, and answers of which one matches it. A wrong pick deals it anew.
/// A subclass calls this `Start` first, then deals and calls `PrepareShow`.
class BubbleQuiz : public Component {
public:
    struct Answer {
        Ref<CanvasGroup> canvasGroup;
        /// The bubble, and the puff in which it is dealt anew.
        List<Ref<Skeleton>> sgArray;
        /// All that is on or under the second child of the canvas group's object.
        List<Ref<Image>> imageArray;
        RoutineHandle scaleCoroutine;
    };

    Ref<Skeleton> questionBubbleSA;
    Ref<Node> questionUIT;
    /// Its first child is the outline, and its second holds the figure.
    Ref<Node> questionFigureGroupT;
    Ref<Node> answersT;
    Ref<Interactable> closeButton;
    AudioClip showAC;

    List<Ref<Image>> questionImageArray;
    List<Answer> answerArray;
    int winIndex = 0;
    bool isWin = false;

    void Describe(Fields& fields) override;
    void Start() override;

    /// The hero is already frozen; closing or winning releases him.
    void Show();
    void Close() { StartRoutine(C_Close()); }
    void Hide() { StartRoutine(C_Hide()); }
    virtual void GenPuzzle() = 0;

protected:
    virtual void PrepareShow();
    /// Fades the answers; a subclass adds its figure.
    virtual void GrouppChangeAlpha(float endAlpha, float secends);

    /// Opens the bubble, draws the figure and offers the answers.
    virtual Routine C_Show() = 0;
    virtual Routine C_Hide();
    /// The questioner's reply to a wrong pick.
    virtual Routine C_Refuse() = 0;
    virtual Routine Win() = 0;

    Routine C_OpenBubble();
    Routine C_OfferAnswers();

private:
    void AnswerButtonClick(int index);
    void AnswerButtonScale(int index, float endScale);
    void CloseButtonScale(float endScale);

    Routine C_ShowAnswer(int index);
    Routine C_Close();
    Routine C_WrongAnswer();

    Ref<CanvasGroup> canvasGroup, questionUICG;
    Ref<Image> outlineImage;
    RoutineHandle closeButtonCoroutine;
};
