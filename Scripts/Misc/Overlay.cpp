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
    group->alpha = isShow ? 0 : 1;
    return C_AlphaChange(group, isShow ? 1 : 0, kFadeSeconds);
}

Routine C_Show(Ref<CanvasGroup> group) {
    co_await C_AlphaChange(group, 1, kFadeSeconds);
    group->blocksRaycasts = true;
}

Routine C_Hide(Ref<CanvasGroup> group, float delay) {
    group->blocksRaycasts = false;
    if (delay > 0) co_await Seconds(delay);
    co_await C_AlphaChange(group, 0, kFadeSeconds);
    PlayerCursor::Instance->CanvasCast(false);
}

Routine C_Close(Ref<CanvasGroup> group, Ref<Node> root) {
    co_await C_Hide(group);
    Player::Instance->UnFreez();
    root->SetActive(false);
}

}  // namespace Overlay
