/*
 * Moves one plug between three states: seated, held and falling. A press frees it from its socket
 * and starts C_MovePlug, and a release asks the puzzle for a socket, which either starts a glide
 * into place or lets physics take over. The glide, the follow routine and the rigid body all move
 * the same parent node, so each is stopped before another starts.
 */
#include "Scripts/LVLs/Airplane/Puzzle/Socket/PlugSocketPuzzleAirplane.h"

#include "Scripts/LVLs/Airplane/Puzzle/Socket/SocketPuzzleAirplane.h"

COMPONENT(PlugSocketPuzzleAirplane);

void PlugSocketPuzzleAirplane::Awake() {
    plugRT = node->Parent();
    plugParentRT = plugRT->Parent();
    triggerT = node->Child(0);
    image = node->Get<Image>();
    lineRenderer = node->GetInParents<LineRenderer>();
    canvas = node->GetInParents<Canvas>();
    rb = node->GetInParents<Rigidbody>();
}

void PlugSocketPuzzleAirplane::Prepare(int plugIndex, Color color, Ref<SocketPuzzleAirplane> puzzle) {
    socketPuzzle = puzzle;
    index = plugIndex;
    lineRenderer->color = color;
    // Plugs 0 to 2 start in the socket of their own number. Plug 3 has none, so its body and
    // sprite are left as they were.
    if (index >= kNoSocket) return;
    StopFalling();
    socketIndex = index;
    image->sprite = plugSprite[0];
}

void PlugSocketPuzzleAirplane::FixedUpdate() {
    constexpr int kSightingPoint = 48;

    const List<Vec2>& cable = lineRenderer->points;
    // Point 48 needs at least 49 points. A seated plug is skipped, or it would lose the half turn
    // it was given in OnPointerUp.
    if (socketIndex != kNoSocket || cable.Count() <= kSightingPoint) return;
    // The plug lines up with the first stretch of its cable: a direction of 90 gives it an angle
    // of 0.
    node->SetLocalAngle(AngleOf(cable[0] - cable[kSightingPoint]) - 90);
}

void PlugSocketPuzzleAirplane::OnPointerDown(const PointerEvent& event) {
    if (event.button == MouseButton::Right) return;
    glide.Stop();
    StopFalling();
    socketPuzzle->GetPlug(index);
    if (socketIndex != kNoSocket) {
        socketPuzzle->ClearSocket(std::exchange(socketIndex, kNoSocket));
        image->sprite = plugSprite[1];
        PlaySound(offAC);
    }
    // This sets the target before the follow routine starts, or the plug would first head for
    // where the last drag ended.
    OnDrag(event);
    RestartRoutine(follow, C_MovePlug());
}

void PlugSocketPuzzleAirplane::OnDrag(const PointerEvent& event) {
    if (event.button != MouseButton::Right) targetPos = event.In(*plugParentRT);
}

void PlugSocketPuzzleAirplane::OnPointerUp(const PointerEvent& event) {
    // A seated plug that looked for a socket again would lose track of the one it holds.
    if (event.button == MouseButton::Right || socketIndex != kNoSocket) return;
    follow.Stop();
    socketIndex = socketPuzzle->GetSocket(index);
    if (socketIndex == kNoSocket) {
        rb->simulated = true;
        return;
    }
    image->sprite = plugSprite[0];
    node->SetAngle(180);
    // SortingPlug tells a seated plug by this order, so it has to be set before the call.
    canvas->sortingOrder = SocketPuzzleAirplane::kSeatedOrder;
    socketPuzzle->SortingPlug(SocketPuzzleAirplane::kPlugs);
    PlaySound(onAC);
}

void PlugSocketPuzzleAirplane::SetSocket(Vec2 pos) {
    RestartRoutine(glide, C_SetSocket(pos));
}

void PlugSocketPuzzleAirplane::StopFalling() {
    rb->simulated = false;
    rb->velocity = Vec2(0);
}

Routine PlugSocketPuzzleAirplane::C_MovePlug() {
    constexpr float kFollowRate = 20;

    while (true) {
        // Aims the contact, not the body, at the pointer: with the contact 30 above the body and
        // the pointer at 100, the body goes to 70. It is worked out again each frame because the
        // plug turns with its cable and carries the contact round.
        const Vec2 goal = targetPos - plugRT->ToLocal(triggerT->Position());
        // At 60 frames a second this closes a third of the gap per frame. The clamp keeps a frame
        // longer than a twentieth of a second from overshooting.
        plugRT->SetLocalPosition(Lerp(plugRT->LocalPosition(), goal, Clamp01(kFollowRate * Time::Delta())));
        co_await NextFrame();
    }
}

Routine PlugSocketPuzzleAirplane::C_SetSocket(Vec2 endPos) {
    constexpr float kGlideSeconds = 0.2f;

    // In the canvas's space, which moves with the camera.
    return C_LocalMove(plugRT, plugParentRT->ToLocal(endPos), kGlideSeconds, Easing::Linear);
}
