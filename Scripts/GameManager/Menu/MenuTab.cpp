/*
 * Swings a single page out, changes its place among its siblings while it is turned, and swings it
 * back. Show and Hide share one routine handle, so the later call replaces the earlier; Hide takes
 * the page's input away and Show returns it at the end.
 */
#include "Scripts/GameManager/Menu/MenuTab.h"

#include "Scripts/Misc/Tweens.h"

COMPONENT(InfoMenuTab);

namespace {

constexpr float kSwungAngle = -11.5f;
constexpr float kSwingSeconds = 0.5f;
constexpr float kDelayPerPlace = 0.1f;

}  // namespace

void MenuTab::Describe(Fields& fields) {
    fields.Operation("Show", [this] { Show(); });
    fields.Operation("Hide", [this](float index) { Hide(static_cast<int>(index)); });
}

void MenuTab::Awake() {
    canvasGroup = node->Get<CanvasGroup>();
    node->Child(0)->SetLocalAngle(RandomPaperTilt());
}

void MenuTab::Show() {
    RestartRoutine(showCoroutine, C_Show());
}

void MenuTab::Hide(int index) {
    RestartRoutine(showCoroutine, C_Hide(index));
}

Routine MenuTab::C_Show() {
    co_await C_RotationChange(kSwungAngle);
    node->SetAsLastSibling();
    co_await C_RotationChange(0);
    canvasGroup->interactable = true;
}

Routine MenuTab::C_Hide(int index) {
    // Pages hidden together leave one after another: place 0 at once, place 3 after 0.3 s.
    co_await Seconds(index * kDelayPerPlace);
    canvasGroup->interactable = false;
    co_await C_RotationChange(kSwungAngle);
    node->SetSiblingIndex(index);
    co_await C_Tilt(kSwungAngle, 0);
}

Routine MenuTab::C_RotationChange(float endAngl) {
    return C_Tilt(node->LocalAngle(), endAngl);
}

Routine MenuTab::C_Tilt(float startAngl, float endAngl) {
    return C_ValueChange(startAngl, endAngl, kSwingSeconds, [this](float angle) { node->SetLocalAngle(angle); });
}
