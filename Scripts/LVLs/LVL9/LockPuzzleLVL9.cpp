/*
 * Swells a padlock while it is selected, and checks a key's number against the lock's own. Either
 * outcome is passed to the parent puzzle, which counts the open locks and answers the wrong keys.
 */
#include "Scripts/LVLs/LVL9/LockPuzzleLVL9.h"

COMPONENT(LockPuzzleLVL9);

namespace {

constexpr float kSelectedLockScale = 1.2f;
/// The rate is measured along the diagonal of three axes, so each of them changes by less.
constexpr float kLockScaleRate = 2 / std::numbers::sqrt3_v<float>;

}  // namespace

void LockPuzzleLVL9::Start() {
    locksSG = node->GetInChildren<Skeleton>();
    locksPuzzle = node->GetInParents<LocksPuzzleLVL9>();
}

void LockPuzzleLVL9::SetImage(Sprite sprite) {
    holeImage->sprite = sprite;
}

void LockPuzzleLVL9::SelectLock() {
    // The restart takes the place of a scaling still under way, and C_Scale begins at the present
    // scale, so the lock does not jump.
    RestartRoutine(scaling, C_Scale(kSelectedLockScale));
}

void LockPuzzleLVL9::DeSelectLock() {
    RestartRoutine(scaling, C_Scale(1));
}

bool LockPuzzleLVL9::ChekWin(int keyIndex) {
    if (keyIndex == lockIndex) {
        locksSG->Play(0, "open");
        isWin = true;
        locksPuzzle->Win();
    } else {
        DeSelectLock();
        locksPuzzle->Wrong();
    }
    return isWin;
}

Routine LockPuzzleLVL9::C_Scale(float targetScale) {
    return C_Approach(node->LocalScale().x, targetScale, kLockScaleRate,
                      [this](float size) { node->SetLocalScale(size); });
}
