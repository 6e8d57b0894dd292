/*
 * Each frame Update forgets the last pick, looks for a new one under the cursor and sets the index
 * that chooses the icon. Input events arrive separately and act on that stored index and pick: the
 * start of a tap sends the hero off, and its completion or cancelling sets his pace. Overlays and
 * the menu each hold the pointer through a flag of their own, and while either is set the world is
 * neither picked nor given orders. The hero is looked up again after every scene load.
 */
#include "Scripts/Misc/Cursor/PlayerCursor.h"

#include "Scripts/ActionObject/ActionObject.h"
#include "Scripts/ActionObject/ActionObjectBee.h"
#include "Scripts/GameManager/UIEventManager.h"
#include "Scripts/Singleton.h"

COMPONENT(PlayerCursor);

namespace {

constexpr float kPickRadius = 0.01f;

}  // namespace

void PlayerCursor::Awake() {
    if (!ClaimInstance(Instance, this)) return;
    inputAction = std::make_unique<Inputactions>();
    inputAction->Player.Enable();
}

void PlayerCursor::Start() {
    Scenes::onSceneLoaded.Add(this, &PlayerCursor::LoadSceneConfiguration);
    Screen::ShowPointer(false);
    SceneSettings();

    cursorList = node->Child(0)->Children();
    // Only the default icon stays on, to match the initial index. SetCursor switches just the old
    // and the new icon, so a mismatch here would last.
    cursorList[kOverObject]->SetActive(false);
    cursorList[kOverBand]->SetActive(false);

    InputAction& action = inputAction->Player.Action;
    action.started.Add(this, &PlayerCursor::ActionStarted);
    action.performed.Add(this, &PlayerCursor::ActionPerformed);
    action.canceled.Add(this, &PlayerCursor::ActionCanceled);
}

void PlayerCursor::OnDisable() {
    // `inputAction` is null when Awake failed to claim the instance, and then there is nothing to
    // unsubscribe.
    if (!inputAction) return;
    Scenes::onSceneLoaded.Remove(this);
    InputAction& action = inputAction->Player.Action;
    for (Event<>* event : {&action.started, &action.performed, &action.canceled}) event->Remove(this);
}

void PlayerCursor::LoadSceneConfiguration(const SceneInfo&) {
    // An overlay that ended its scene never gave the pointer back.
    CanvasCast(false);
    SceneSettings();
}

void PlayerCursor::SceneSettings() {
    player = Player::Instance;
    goRigidbody = player ? player->node->Get<Rigidbody>() : nullptr;
}

void PlayerCursor::Update() {
    iao = nullptr;
    // The camera is checked because WorldPoint dereferences it.
    const int index = WorldHasPointer() && Camera::Main() ? PickInWorld() : kOverNothing;
    // An object in the world wins over a control, but a control wins over the walking band.
    SetCursor(index != kOverObject && IsOverControl() ? kOverControl : index);
    FitIcons();
}

int PlayerCursor::PickInWorld() {
    const Vec2 point = WorldPoint();
    // Markers are tried before colliders, so an icon can be tapped for an object that isn't itself
    // under the cursor.
    if ((iao = PickMarker(point))) return kOverObject;
    int index = kOverNothing;
    for (const Collider* collider : Physics::OverlapCircleAll(point, kPickRadius)) {
        if (const Ref<IActionObject> object = collider->node->Get<IActionObject>()) {
            // An object that can't be used now is passed over entirely, and can't count as a band
            // either.
            if (!Offers(*collider)) continue;
            iao = object;
            return kOverObject;
        }
        if (player && !player->isFreezed && collider->node->tag == "MoveZone") {
            // The icon is mirrored unless the point lies to the hero's left: with him at x 3 and
            // the point at 5, the scale is -1. The search goes on, since a later collider may hold
            // an object, which takes precedence.
            cursorList[kOverBand]->SetLocalScale({player->node->Position().x > point.x ? 1 : -1, 1});
            index = kOverBand;
        }
    }
    return index;
}

Ref<IActionObject> PlayerCursor::PickMarker(Vec2 point) const {
    for (const ActiveAreaIcon* marker : ActiveAreaIcon::live) {
        const Ref<IActionObject>& object = marker->Owner();
        if (!object || !marker->IsShown() || !marker->Covers(point)) continue;
        const Ref<Component> component = object.As<Component>();
        const Ref<Collider> collider = component ? component->node->Get<Collider>() : nullptr;
        // The marker must also have a live collider that passes the same test as a direct pick.
        // The first marker to qualify wins.
        if (collider && collider->ActiveAndEnabled() && Offers(*collider)) return object;
    }
    return nullptr;
}

/// An object that the hero must stand in takes taps only while he is there.
bool PlayerCursor::Offers(const Collider& collider) const {
    return !collider.node->Get<ActionObject>() || (goRigidbody && goRigidbody->IsTouching(&collider));
}

bool PlayerCursor::IsOverControl() const {
    const List<Ref<Node>> hits = Graphic::RaycastAll(ScreenPoint());
    // Only the front hit counts, so a plain graphic lying over a button hides it from this test.
    const Selectable* control = hits.empty() ? nullptr : hits.front()->Get<Selectable>().Get();
    return control && control->IsInteractable();
}

void PlayerCursor::FitIcons() {
    const Ref<Node> icons = node->Child(0);
    const Vec2 pixels = Screen::Size() / Canvas::kReferenceSize;
    // The smaller ratio keeps the icons' proportions: half the reference width at full reference
    // height gives 0.5.
    icons->SetLocalScale(std::min(pixels.x, pixels.y));
    icons->SetActive(Input::LastUsedDevice() != DeviceKind::Touchscreen);
}

Vec2 PlayerCursor::WorldPoint() const {
    return Camera::Main()->ScreenToWorld(ScreenPoint());
}

void PlayerCursor::CanvasCast(bool isCanvasCast) {
    canvasCast = isCanvasCast;
    // Clearing the index at once keeps a tap that arrives before the next Update from acting on
    // the old pick.
    SetCursor(kOverNothing);
}

void PlayerCursor::MenuCast(bool isMenuCast) {
    menuCast = isMenuCast;
    SetCursor(kOverNothing);
}

bool PlayerCursor::isZoom() const {
    return WorldHasPointer() && inputAction->Player.Zoom.IsPressed();
}

void PlayerCursor::SetCursor(int newCursorIndex) {
    // The sign is dropped because -1 and 1 share an icon. Going from a control to an object
    // changes the index, and with it whether taps count, but switches nothing on or off.
    const int previous = std::abs(std::exchange(currentCursorIndex, newCursorIndex));
    if (previous == std::abs(newCursorIndex)) return;
    cursorList[previous]->SetActive(false);
    cursorList[std::abs(newCursorIndex)]->SetActive(true);
}

// Needs a hero and a main camera; ActionStarted checks for the hero before it calls.
void PlayerCursor::Action() {
    // Taking the pick out means that it is used once; the next Update finds it again if it is
    // still there.
    const Ref<IActionObject> object = std::exchange(iao, nullptr);
    Vec2 walkPoint = WorldPoint();
    if (object) UIEventManager::TriggerClick();

    if (ActionObjectBee* beeObject = object.As<ActionObjectBee>()) {
        if (!beeObject->targetTransform) {
            beeObject->StartAction();
            // With no place to walk to, the action starts at once and the hero gets an empty path.
            return player->NewPath(std::nullopt, nullptr, false);
        }
        walkPoint = beeObject->targetTransform->Position();
    } else if (const ActionObject* zoneObject = object.As<ActionObject>()) {
        // Without a target the hero's own position is the goal, so he acts from where he stands.
        walkPoint = zoneObject->targetTransform ? zoneObject->targetTransform->Position() : player->node->Position();
    }
    player->NewPath(walkPoint, object, false);
}

bool PlayerCursor::CanOrderHero() const {
    return player && WorldHasPointer();
}

void PlayerCursor::ActionStarted() {
    if (currentCursorIndex > kOverNothing && CanOrderHero()) Action();
}

void PlayerCursor::ActionPerformed() {
    if (currentCursorIndex > kOverNothing && CanOrderHero()) player->Run();
}

void PlayerCursor::ActionCanceled() {
    // The index isn't checked here, so the pace is still set if the cursor has left its target
    // since the tap began.
    if (CanOrderHero()) player->Walk();
}
