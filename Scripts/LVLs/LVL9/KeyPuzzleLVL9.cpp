/*
 * Lets a key be dragged to a lock and tried on release. Dragging highlights the closed lock under
 * the pointer; a wrong or empty spot sends the key gliding home, and a fitting lock uses it up.
 * While isMove is set, hovering does not scale the key and a press does not stop its glide.
 */
#include "Scripts/LVLs/LVL9/KeyPuzzleLVL9.h"

COMPONENT(KeyPuzzleLVL9);

namespace {

constexpr float kHoveredKeyScale = 1.2f;
/// Along the diagonal of three axes, like a lock's.
constexpr float kKeyScaleRate = 3 / std::numbers::sqrt3_v<float>;
constexpr float kGlideSpeed = 2000;
constexpr float kUsedKeyFadeSeconds = 1;

Ref<LockPuzzleLVL9> ClosedLockAt(Vec2 screenPoint) {
    // The hits may include the dragged key itself, so nodes without a lock are passed over, as are
    // locks already opened.
    for (const Node* hit : Graphic::RaycastAll(screenPoint)) {
        if (const auto lock = hit->Get<LockPuzzleLVL9>(); lock && !lock->isWin) return lock;
    }
    return {};
}

}  // namespace

void KeyPuzzleLVL9::Start() {
    defLocalPos = node->LocalPosition();
}

void KeyPuzzleLVL9::OnDisable() {
    // Closing the overlay cuts a long glide short.
    if (defLocalPos) node->SetLocalPosition(*defLocalPos);
}

void KeyPuzzleLVL9::OnPointerEnter(const PointerEvent&) {
    if (!isMove) RestartRoutine(scaling, C_Scale(kHoveredKeyScale));
}

void KeyPuzzleLVL9::OnPointerExit(const PointerEvent&) {
    if (!isMove) RestartRoutine(scaling, C_Scale(1));
}

void KeyPuzzleLVL9::OnPointerDown(const PointerEvent&) {
    // Catches a key on its way home, or the glide would pull against the drag.
    if (!isMove) gliding.Stop();
}

void KeyPuzzleLVL9::OnBeginDrag(const PointerEvent&) {
    isMove = true;
}

void KeyPuzzleLVL9::OnDrag(const PointerEvent& event) {
    node->SetLocalPosition(event.In(*node->Parent()));
    Select(ClosedLockAt(event.position));
}

void KeyPuzzleLVL9::OnPointerUp(const PointerEvent& event) {
    // A key that is let go because another finger closed the overlay has not been tried.
    const Ref<LockPuzzleLVL9> lock = CanvasGroup::AllowsInteraction(*node) ? ClosedLockAt(event.position) : nullptr;
    if (lock && lock->ChekWin(keyIndex)) {
        // Here isMove stays true, so hovering no longer affects the key as it fades.
        StartRoutine(C_Hide());
        return;
    }
    // A press without a drag ends here too, which resumes a glide that the press had stopped.
    RestartRoutine(gliding, C_BackPos());
    RestartRoutine(scaling, C_Scale(1));
    Select(nullptr);
    isMove = false;
}

void KeyPuzzleLVL9::Select(Ref<LockPuzzleLVL9> lock) {
    // OnDrag calls this for every movement, but a lock is told only when the selection changes.
    if (lock == selectlockPuzzle) return;
    if (selectlockPuzzle) selectlockPuzzle->DeSelectLock();
    selectlockPuzzle = lock;
    if (lock) lock->SelectLock();
}

Routine KeyPuzzleLVL9::C_Scale(float targetScale) {
    return C_Approach(node->LocalScale().x, targetScale, kKeyScaleRate,
                      [this](float size) { node->SetLocalScale(size); });
}

Routine KeyPuzzleLVL9::C_BackPos() {
    while (!SamePoint(node->LocalPosition(), *defLocalPos)) {
        // From 500 units away the key is home in a quarter of a second.
        node->SetLocalPosition(MoveTowards(node->LocalPosition(), *defLocalPos, kGlideSpeed * Time::Delta()));
        co_await NextFrame();
    }
}

Routine KeyPuzzleLVL9::C_Hide() {
    const Ref<Image> image = node->Get<Image>();
    image->raycastTarget = false;  // or it could be tried on another lock as it fades
    co_await C_AlphaChange(image, 0, kUsedKeyFadeSeconds);
    // This runs OnDisable, which puts the key back at its starting place.
    node->SetActive(false);
}
