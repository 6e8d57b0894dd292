/*
 * Builds the closing of an overlay in layers: C_Close awaits a C_Hide, which awaits a fade. Hiding
 * gives back only the pointer; the hero is released by C_Close.
 */
#include "Scripts/Misc/Overlay.h"

#include "Scripts/Misc/Cursor/PlayerCursor.h"
#include "Scripts/Misc/Tweens.h"
#include "Scripts/Player.h"

namespace Overlay {

void Conceal(Ref<CanvasGroup> group) {
    group->alpha = 0;
    group->blocksRaycasts = false;
}

void TakeInput() {
    Player::Instance->Freez();
    PlayerCursor::Instance->CanvasCast(true);
}

void ReturnInput() {
    Player::Instance->UnFreez();
    PlayerCursor::Instance->CanvasCast(false);
}

Routine ShowHide(Ref<CanvasGroup> group, bool isShow) {
    // Set at the call itself, so the fade runs its full range.
    group->alpha = isShow ? 0 : 1;
    return C_AlphaChange(group, isShow ? 1 : 0, kFadeSeconds);
}

Routine C_Show(Ref<CanvasGroup> group) {
    co_await C_AlphaChange(group, 1, kFadeSeconds);
    group->blocksRaycasts = true;
}

Routine C_Hide(Ref<CanvasGroup> group, Routine fade) {
    group->blocksRaycasts = false;
    co_await fade;
    PlayerCursor::Instance->CanvasCast(false);
}

Routine C_Hide(Ref<CanvasGroup> group, float delay) {
    // The values go in as parameters, which the coroutine keeps in its own frame; captures would
    // die with the temporary lambda.
    return C_Hide(group, [](Ref<CanvasGroup> faded, float wait) -> Routine {
        if (wait > 0) co_await Seconds(wait);
        co_await C_AlphaChange(faded, 0, kFadeSeconds);
    }(group, delay));
}

Routine C_Close(Routine hide, Ref<Node> root) {
    co_await hide;
    Player::Instance->UnFreez();
    // Comes last, as it may end this very routine.
    root->SetActive(false);
}

Routine C_Close(Ref<CanvasGroup> group, Ref<Node> root) {
    return C_Close(C_Hide(group), root);
}

}  // namespace Overlay
