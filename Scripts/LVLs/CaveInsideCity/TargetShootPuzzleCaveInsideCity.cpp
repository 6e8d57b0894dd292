/*
 * Takes a target from its launch to its parking. Launch poses it and starts C_Move, which follows
 * the path and parks it at the end. A hit scores, then C_Hit cuts that path short, lets the target
 * fall and parks it instead. Either way it enters the gallery's queue once per launch.
 */
#include "Scripts/LVLs/CaveInsideCity/TargetShootPuzzleCaveInsideCity.h"

#include "Scripts/LVLs/CaveInsideCity/ShootPuzzleCaveInsideCity.h"

COMPONENT(TargetShootPuzzleCaveInsideCity);

void TargetShootPuzzleCaveInsideCity::Describe(Fields& fields) {
    FIELDS(valus);
}

void TargetShootPuzzleCaveInsideCity::Awake() {
    sg = node->GetInChildren<Skeleton>();
    button = node->GetInChildren<Button>();
    shootPuzzle = node->GetInParents<ShootPuzzleCaveInsideCity>();
    button->onClick.Add(this, &TargetShootPuzzleCaveInsideCity::Hit);

    // The label hangs under the gallery, not the target, so it takes no part in the target's
    // mirroring, tilt or fall.
    valueText = shootPuzzle->valueTextPrefab->node->Clone(shootPuzzle->node)->Get<Text>();
    valueText->text = std::to_string(valus);
    valueText->color = valus > 0 ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    valueText->node->SetActive(false);
}

// The label goes whenever its target does, also when the gallery is closed in the middle of a fall.
void TargetShootPuzzleCaveInsideCity::OnDisable() {
    if (valueText) valueText->node->SetActive(false);
}

void TargetShootPuzzleCaveInsideCity::Prepare() {
    constexpr std::array kSkins{"Green", "Violet", "Yellow"};
    // Undoes Hit, which leaves the button off while the target is parked.
    button->interactable = true;
    sg->SetSkin(kSkins[Random::Range(0, static_cast<int>(kSkins.size()))]);
    sg->ClearTracks();
    if (!sg->animation.empty()) sg->Play(0, sg->animation, sg->loop);
}

void TargetShootPuzzleCaveInsideCity::Launch(int direct, float startX, Routine path) {
    node->SetLocalScale(Vec2(direct, 1));
    node->SetLocalPosition({startX, 0});
    node->SetLocalAngle(0);
    moveCoroutine = StartRoutine(C_Move(std::move(path)));
}

void TargetShootPuzzleCaveInsideCity::LaunchStraight(int direct, float seconds) {
    const float startX = kWing * direct;
    // Reads the height afresh at each step, so another routine may change it during the crossing.
    const auto setX = [this](float x) { node->SetLocalPosition({x, node->LocalPosition().y}); };
    Launch(direct, startX, C_ValueChange(startX, -startX, seconds, setX, Easing::Linear));
}

Routine TargetShootPuzzleCaveInsideCity::C_Arch(Vec2 start, Vec2 end, float startZ, float seconds) {
    constexpr float kPull = 800;
    // Captures by value, because the tween runs on after this function has returned and its
    // parameters are gone.
    return Tween(seconds, [=, this](float t) {
        node->SetLocalPosition(Arc{start, end, {0, kPull}}.At(t));
        node->SetLocalAngle(Lerp(startZ, -startZ, t));
    });
}

Routine TargetShootPuzzleCaveInsideCity::C_Move(Routine path) {
    co_await path;
    shootPuzzle->RemoveTarget(this);
}

void TargetShootPuzzleCaveInsideCity::Hit() {
    constexpr float kLabelRise = 100;
    shootPuzzle->SetScore(valus);
    // Off at once, so that further clicks during the fall do not score again.
    button->interactable = false;
    valueText->node->SetPosition(button->node->Position());
    valueText->node->SetActive(true);
    StartRoutine(C_Fall(valueText->node, kLabelRise));
    StartRoutine(C_Hit());
}

Routine TargetShootPuzzleCaveInsideCity::C_Hit() {
    constexpr float kDrop = -600;
    // Otherwise the path would go on moving the target against the fall, and C_Move would park it
    // a second time.
    moveCoroutine.Stop();
    sg->Play(0, "play");
    co_await C_Fall(node, kDrop);
    shootPuzzle->RemoveTarget(this);
}

Routine TargetShootPuzzleCaveInsideCity::C_Fall(Ref<Node> itemT, float endY) {
    constexpr float kSeconds = 0.5f;
    // The end is relative to where the item is now: a target hit at height 50 falls to -550.
    return C_LocalMove(itemT, itemT->LocalPosition() + Vec2(0, endY), kSeconds, Easing::InSine);
}
