/*
 * Lets a key be dragged, and on release either locks it to its screw or sends it home. KeyPrepare
 * must run before any drag, as it sets the screw and the number of keys that it needs. `isWin` is
 * set on release, before the key arrives, and from then on the pointer handlers ignore the key.
 * The last key to arrive makes its screw turnable.
 */
#include "Scripts/LVLs/CaveInside/Puzzle/Door/KeyDoorPuzzleCaveInside.h"

COMPONENT(KeyDoorPuzzleCaveInside);

void KeyDoorPuzzleCaveInside::Describe(Fields& fields) {
    FIELDS(topImage, bottomImage);
}

void KeyDoorPuzzleCaveInside::KeyPrepare(int groupSize, Sprite topSprte, Sprite bottomSprte, Ref<Node> screwT,
                                         Ref<DoorPuzzleCaveInside> door) {
    constexpr Vec2 kTintRange{0.3f, 1};
    doorPuzzle = door;
    // Without a screw, `screw` stays empty and OnEndDrag always sends the key home.
    if (screwT) {
        screw = screwT->Get<ScrewDoorPuzzleCaveInside>();
        keyCount = groupSize;
    }
    topImage->sprite = topSprte;
    bottomImage->sprite = bottomSprte;

    Color tint;
    // One random channel gets a value from 0.3 to 1, and both halves share the tint.
    float* const channel = Random::Pick<float*>({&tint.r, &tint.g, &tint.b});
    *channel = Random::Range(kTintRange);
    topImage->color = bottomImage->color = tint;
}

// The overlay may have closed on a key that was on its way to the screw.
void KeyDoorPuzzleCaveInside::OnEnable() {
    if (isWin) StartRoutine(C_MoveToScrew());
}

void KeyDoorPuzzleCaveInside::Start() {
    // Presses on the see-through parts of the picture pass to what lies beneath.
    for (Image* image : node->GetAllInChildren<Image>()) image->alphaHitThreshold = 0.5f;
    parentRT = node->Parent();
    // Moved up beside the keys of the other groups, so that SetAsLastSibling can lift it above
    // them all. Pointer positions are still measured in the old parent, so both spaces must share
    // an origin.
    node->SetParent(parentRT->Parent());
    defPos = node->LocalPosition();
    defAngle = node->Angle();
}

void KeyDoorPuzzleCaveInside::OnPointerEnter(const PointerEvent&) {
    constexpr float kHoverScale = 1.2f;
    // While it is dragged or locked, hovering leaves the scale alone.
    if (!isWin && !following) RestartRoutine(scaling, C_Scale(kHoverScale));
}

void KeyDoorPuzzleCaveInside::OnPointerExit(const PointerEvent&) {
    if (!isWin && !following) RestartRoutine(scaling, C_Scale(1));
}

void KeyDoorPuzzleCaveInside::OnBeginDrag(const PointerEvent& event) {
    if (isWin) return;
    node->SetAsLastSibling();
    targetAnchoredPosition = event.In(*parentRT);
    RestartRoutine(following, C_Move());
    RestartRoutine(turning, C_Rotate(0));
    RestartRoutine(scaling, C_Scale(1));
}

void KeyDoorPuzzleCaveInside::OnDrag(const PointerEvent& event) {
    if (!isWin) targetAnchoredPosition = event.In(*parentRT);
}

void KeyDoorPuzzleCaveInside::OnEndDrag(const PointerEvent&) {
    constexpr float kLockDistance = 2;  // world units
    if (isWin) return;
    following.Stop();
    isWin = screw && Distance(node->Position(), screw->node->Position()) < kLockDistance;
    if (isWin) {
        StartRoutine(C_MoveToScrew());
    } else {
        StartRoutine(C_Return(defPos));
        RestartRoutine(turning, C_Rotate(defAngle));
    }
}

Routine KeyDoorPuzzleCaveInside::C_Move() {
    constexpr float kFollowRate = 10;
    while (true) {
        // At 60 frames a second it covers a sixth of the remaining way per frame. The clamp keeps
        // frames longer than 0.1 seconds from overshooting.
        const float share = Clamp01(kFollowRate * Time::Delta());
        node->SetLocalPosition(Lerp(node->LocalPosition(), targetAnchoredPosition + kHeadOffset, share));
        co_await NextFrame();
    }
}

Routine KeyDoorPuzzleCaveInside::C_Return(Vec2 endPos) {
    constexpr float kSpeed = 5000;
    // The time follows from the distance: 1000 units take 0.2 seconds.
    return C_LocalMove(node, endPos, Distance(node->LocalPosition(), endPos) / kSpeed);
}

Routine KeyDoorPuzzleCaveInside::C_Rotate(float endAngle) {
    constexpr float kDegreesPerSecond = 720;
    return C_Turn(node, endAngle, std::abs(endAngle - node->Angle()) / kDegreesPerSecond);
}

Routine KeyDoorPuzzleCaveInside::C_Scale(float endScale) {
    return C_ScaleChange(node, endScale, std::abs(endScale - node->LocalScale().x));
}

Routine KeyDoorPuzzleCaveInside::C_MoveToScrew() {
    // The screw's local position serves as the key's own, so the parents of both must share an
    // origin.
    co_await C_Return(screw->node->LocalPosition());
    node->SetParent(screw->node);
    // The count already includes this key. With a `keyCount` of 3, the first two play the set
    // sound and the third frees the screw. The screw must have no other children.
    if (screw->node->ChildCount() < keyCount) {
        doorPuzzle->PlaySoundKeySet();
    } else {
        screw->isActive = true;
        doorPuzzle->PlaySoundKeyDone();
    }
    SetEnabled(false);  // presses on it now reach the screw
}
