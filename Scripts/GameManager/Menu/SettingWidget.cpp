/*
 * Unfolds the slider and enlarges the icon when the pointer enters, and folds them when it leaves.
 * Leaving during a press only sets needHide, and the release then does the folding. The fade
 * itself is left to the derived class through C_Show.
 */
#include "Scripts/GameManager/Menu/SettingWidget.h"

#include "Scripts/GameManager/Menu/SteadyScale.h"

namespace {

constexpr float kUnfoldedIconScale = 1.2f;
constexpr float kScaleSpeed = 1 / 0.3f;

}  // namespace

void SettingWidget::Awake() {
    slider = node->GetInChildren<Slider>();
    canvasGroup = node->GetInChildren<CanvasGroup>();
    canvasGroup->alpha = 0;
}

void SettingWidget::Start() {
    // A stored value that the slider already stood at has raised no change.
    SetIcon(slider->Value());
    slider->node->SetActive(false);
}

// Its routines end with the menu, and would leave it half folded.
void SettingWidget::OnDisable() {
    isDown = needHide = false;
    // There is nothing to fold back until Awake has found the slider, or without an icon.
    if (!slider || !image) return;
    canvasGroup->alpha = 0;
    slider->node->SetActive(false);
    image->node->SetLocalScale(1);
}

void SettingWidget::SetIcon(float volume) {
    if (volume > 1) return;
    // So 0 picks sprite 0, 0.3 picks 1, 0.5 already picks 2, and 1 picks 3.
    image->sprite = spriteList[volume == 0 ? 0 : volume < 0.5f ? 1 : volume < 1 ? 2 : 3];
}

void SettingWidget::OnPointerEnter(const PointerEvent&) {
    needHide = false;
    Unfold(true);
}

void SettingWidget::OnPointerExit(const PointerEvent& event) {
    const bool isFinger = event.pointerId >= 0;
    if (isFinger) return;
    if (isDown) {
        needHide = true;
    } else {
        Unfold(false);
    }
}

void SettingWidget::OnPointerUp(const PointerEvent&) {
    isDown = false;
    if (std::exchange(needHide, false)) Unfold(false);
}

void SettingWidget::Unfold(bool isShow) {
    RestartRoutine(fadeCoroutine, C_Show(isShow));
    RestartRoutine(scaleCoroutine, C_Scale(isShow ? kUnfoldedIconScale : 1));
}

Routine SettingWidget::C_Scale(float targetScale) {
    return C_SteadyScale(image->node, targetScale, kScaleSpeed);
}
