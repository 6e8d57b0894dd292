/*
 * Stages a quiz in a speech bubble: opening it, offering answers, refusing a wrong one and
 * closing. Start wires the answer buttons by index, and PrepareShow puts the parts into the hidden
 * state from which C_OpenBubble and then C_OfferAnswers build the picture up. A click is compared
 * with winIndex and leads to Win or to C_WrongAnswer, which calls GenPuzzle for another round. The
 * canvas group's interactable flag is the lock they share: raised once the answers are offered,
 * lowered during a refusal and on hiding.
 */
#include "Scripts/Misc/BubbleQuiz.h"

#include "Scripts/Game.h"

namespace {
constexpr Vec2 kQuizLowered{0, -2.5f};
constexpr Vec2 kQuizFigurePlace{250, 0};
constexpr float kQuizHoverSeconds = 0.5f;
}  // namespace

void BubbleQuiz::Describe(Fields& fields) {
    FIELDS(questionBubbleSA, questionUIT, questionFigureGroupT, answersT, closeButton, showAC);
}

void BubbleQuiz::Start() {
    canvasGroup = node->GetInChildren<CanvasGroup>();
    questionUICG = questionUIT->Get<CanvasGroup>();
    outlineImage = questionFigureGroupT->Child(0)->Get<Image>();
    questionImageArray = questionFigureGroupT->Child(1)->GetAllInChildren<Image>();

    closeButton->OnClick(this, &BubbleQuiz::Close);
    closeButton->OnEnter(this, [this] { CloseButtonScale(1.2f); });
    closeButton->OnExit(this, [this] { CloseButtonScale(1); });

    for (const Node* child : answersT->Children()) {
        // The count before the append is this answer's index. The handlers below capture it by
        // value, since they run long after the loop has ended.
        const int i = answerArray.Count();
        const Ref<CanvasGroup> group = child->GetInChildren<CanvasGroup>();
        answerArray.push_back(
            {group, child->GetAllInChildren<Skeleton>(), group->node->Child(1)->GetAllInChildren<Image>(), {}});

        const Ref<Interactable> button = child->GetInChildren<Interactable>();
        button->OnClick(this, [this, i] { AnswerButtonClick(i); });
        button->OnEnter(this, [this, i] { AnswerButtonScale(i, 1.1f); });
        button->OnExit(this, [this, i] { AnswerButtonScale(i, 1); });
    }
}

void BubbleQuiz::PrepareShow() {
    // Unseen, it must not take the taps that are meant for the world behind it.
    Overlay::Conceal(canvasGroup);
    canvasGroup->interactable = false;
    questionUICG->alpha = 0;
    outlineImage->SetAlpha(0);
    for (Image* image : questionImageArray) image->SetAlpha(0);
    for (const Answer& answer : answerArray) answer.canvasGroup->alpha = 0;
    node->SetLocalPosition(kQuizLowered);
    questionFigureGroupT->SetLocalPosition(kQuizFigurePlace);
}

void BubbleQuiz::Show() {
    PlayerCursor::Instance->CanvasCast(true);
    StartRoutine(C_Show());
}

Routine BubbleQuiz::C_OpenBubble() {
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;
    co_await questionBubbleSA->Play(0, "show");

    questionBubbleSA->Loop(0, "show_loop");
}

Routine BubbleQuiz::C_OfferAnswers() {
    StartRoutine(C_AlphaChange(outlineImage, 1, 1));
    co_await C_AlphaChange(questionUICG, 1, 1);

    co_await Seconds(0.3f);
    co_await C_LocalMove(node, Vec2(0), 1, Easing::InOutBack);
    co_await Seconds(0.1f);
    // Three answers would start at 0, 0.5 and 1 s, and input would open at 1.5 s, while the third
    // is still fading in until 2.2 s.
    for (int i = 0; i < answerArray.Count(); ++i) {
        StartRoutine(C_ShowAnswer(i));
        co_await Seconds(0.5f);
    }
    canvasGroup->interactable = true;
}

Routine BubbleQuiz::C_ShowAnswer(int index) {
    StartRoutine(C_AlphaChange(answerArray[index].canvasGroup, 1, 1.2f));
    co_await answerArray[index].sgArray[0]->Play(0, "show");
}

void BubbleQuiz::AnswerButtonClick(int index) {
    isWin = index == winIndex;
    StartRoutine(isWin ? Win() : C_WrongAnswer());
}

Routine BubbleQuiz::C_WrongAnswer() {
    // Holds off further clicks until the new answers have faded in.
    canvasGroup->interactable = false;
    co_await C_Refuse();

    for (const Answer& answer : answerArray) answer.sgArray[1]->Play(0, "play");
    GrouppChangeAlpha(0, 0.2f);
    co_await Seconds(0.3f);
    // Swapped while the answers are unseen: the fade takes 0.2 s and the wait 0.3 s, which leaves
    // a tenth of a second to spare.
    GenPuzzle();
    GrouppChangeAlpha(1, 0.2f);
    co_await Seconds(0.3f);
    canvasGroup->interactable = true;
}

void BubbleQuiz::GrouppChangeAlpha(float endAlpha, float secends) {
    for (const Answer& answer : answerArray) StartRoutine(C_AlphaChange(answer.canvasGroup, endAlpha, secends));
}

Routine BubbleQuiz::C_Hide() {
    canvasGroup->interactable = false;
    for (const Answer& answer : answerArray) answer.sgArray[0]->Play(0, "hide");
    co_await C_AlphaChange(canvasGroup, 0, 0.5f);
    co_await questionBubbleSA->Play(0, "hide");
}

Routine BubbleQuiz::C_Close() {
    co_await C_Hide();
    // Has to wait for the hiding to end, because it blanks everything at once and would cut the
    // animations short.
    PrepareShow();
    Overlay::ReturnInput();
}

void BubbleQuiz::AnswerButtonScale(int index, float endScale) {
    // A reference, not a copy, so that the handle given to RestartRoutine is the one kept in the
    // array.
    Answer& answer = answerArray[index];
    RestartRoutine(answer.scaleCoroutine,
                   C_ScaleChange(answer.sgArray[0]->node->Parent(), endScale, kQuizHoverSeconds, Easing::InOutBack));
}

void BubbleQuiz::CloseButtonScale(float endScale) {
    // Growing and shrinking share one handle, so a quick exit replaces the growth still under way
    // instead of competing with it.
    RestartRoutine(closeButtonCoroutine,
                   C_ScaleChange(closeButton->node, endScale, kQuizHoverSeconds, Easing::InOutBack));
}
