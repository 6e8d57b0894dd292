/*
 * Lets a piece of the lantern be picked up, dragged and dropped, then slides it into its slot or
 * to a resting place. OnBeginDrag decides whether a drag counts, and without its isHeld the later
 * drag events do nothing. The puzzle has the last word on whether a piece fits.
 */
#include "Scripts/LVLs/Cave/Puzzle/ElementLanternPuzzleCave.h"

#include "Scripts/LVLs/Cave/Puzzle/LanternPuzzleCave.h"

COMPONENT(ElementLanternPuzzleCave);

namespace {
constexpr float kSnapDistance = 300;
constexpr float kFloorLine = -200;
constexpr float kFloorHalfWidth = 1200;
constexpr float kPieceSpeed = 2000;
/// How much of a piece stays inside the edge of the canvas.
constexpr float kEdgeMargin = 160;
}  // namespace

void ElementLanternPuzzleCave::Describe(Fields& fields) {
    Selectable::Describe(fields);
    FIELDS(elementindex, isBroken, defLocalPos);
}

void ElementLanternPuzzleCave::Start() {
    lanternPuzzle = node->GetInParents<LanternPuzzleCave>();
}

bool ElementLanternPuzzleCave::CanBeTaken() const {
    // A finger that was already down can start its drag while the overlay fades.
    return IsInteractable() && !IsMoving() && lanternPuzzle->IsOpen();
}

void ElementLanternPuzzleCave::OnPointerDown(const PointerEvent&) {
    if (CanBeTaken()) RestartRoutine(scaleCoroutine, C_Scale(1.1f));
}

// Also when it has been locked under the finger, or it would stay swollen.
void ElementLanternPuzzleCave::OnPointerUp(const PointerEvent&) {
    RestartRoutine(scaleCoroutine, C_Scale(1));
}

void ElementLanternPuzzleCave::OnBeginDrag(const PointerEvent& event) {
    if (!CanBeTaken()) return;
    isHeld = true;
    lanternPuzzle->TakeElement(this);
    // Keeps the grip where the finger took it: a finger at (120, 50) on a piece at (100, 40) gives
    // (20, 10), which OnDrag takes off again.
    offsetPos = event.In(*node->Parent()) - node->LocalPosition();
}

void ElementLanternPuzzleCave::OnDrag(const PointerEvent& event) {
    if (!isHeld) return;
    // The last sibling is drawn over the others.
    node->SetAsLastSibling();
    node->SetLocalPosition(event.In(*node->Parent()) - offsetPos);
}

void ElementLanternPuzzleCave::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(isHeld, false)) return;
    const Vec2 dropped = node->LocalPosition();
    // The distance is tested first because SetElement puts the piece on the stack, which must not
    // happen for a drop far from the slot.
    const bool isSet = Distance(dropped, defLocalPos) < kSnapDistance && lanternPuzzle->SetElement(this);
    const Vec2 endPos = isSet ? defLocalPos : RestingPlace(dropped);
    if (endPos != dropped) moveCoroutine = StartRoutine(C_MoveTowards(endPos));
}

Vec2 ElementLanternPuzzleCave::RestingPlace(Vec2 dropped) const {
    // A piece let go in the upper half falls to the bench: (1500, 300) comes to rest at (1200,
    // -200).
    if (dropped.y > 0) return {std::clamp(dropped.x, -kFloorHalfWidth, kFloorHalfWidth), kFloorLine};
    // The canvas centre as the piece sees it: with the parent at (0, 50), that is (0, -50).
    const Vec2 centre = -node->Parent()->LocalPosition();
    const Vec2 reach = Canvas::kReferenceSize / 2.0f - kEdgeMargin;
    return glm::clamp(dropped, centre - reach, centre + reach);
}

Routine ElementLanternPuzzleCave::C_MoveTowards(Vec2 endPos) {
    // The time follows the distance, so 1000 units take half a second.
    return C_LocalMove(node, endPos, Distance(node->LocalPosition(), endPos) / kPieceSpeed);
}
