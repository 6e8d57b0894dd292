/*
 * Plays a burst by tweening two child images, rays and stars, which stay in place at zero alpha
 * between bursts. Show finds the flourish of a node's overlay through Of and hands over to Play,
 * which places it, sounds the chime and restarts the animation.
 */
#include "Scripts/Misc/SolvedFlourish.h"

#include "Scripts/Misc/Sound/SoundManager.h"
#include "Scripts/Misc/Tweens.h"

COMPONENT(SolvedFlourish);

namespace {

constexpr float kBurstSeconds = 0.6f;
constexpr float kBurstFadeSeconds = 0.9f;
constexpr float kBurstStartScale = 0.15f;
constexpr float kRaysScale = 1.4f, kStarsScale = 1.6f;
constexpr float kRaysTurn = 40, kStarsTurn = -55;

}  // namespace

void SolvedFlourish::Awake() {
    rays = node->Find("Rays")->Get<Image>();
    stars = node->Find("Stars")->Get<Image>();
    Paint(0);
}

// Hides a burst that was cut short, so that it isn't still there when the overlay opens again.
void SolvedFlourish::OnDisable() {
    Paint(0);
}

// Looks up to a parent CanvasGroup, then down from the Canvas on that same node. Null when either
// is missing.
Ref<SolvedFlourish> SolvedFlourish::Of(const Node& node) {
    const Ref<Canvas> overlay = node.GetInParents<CanvasGroup>() ? node.GetInParents<CanvasGroup>()->node->Get<Canvas>()
                                                                  : nullptr;
    return overlay ? overlay->node->GetInChildren<SolvedFlourish>() : nullptr;
}

void SolvedFlourish::Show(const Node& node, bool isChiming) {
    if (const Ref<SolvedFlourish> flourish = Of(node)) flourish->Play(Vec2(0), isChiming);
}

void SolvedFlourish::Play(Vec2 at, bool isChiming) {
    node->SetLocalPosition(at);
    if (solvedAC && isChiming) SoundManager::Instance->PlaySound(solvedAC);
    RestartRoutine(playing, C_Play());
}

void SolvedFlourish::Paint(float alpha) {
    rays->SetAlpha(alpha);
    stars->SetAlpha(alpha);
}

Routine SolvedFlourish::C_Play() {
    // An earlier burst leaves both grown and turned.
    for (const Ref<Node> each : {rays->node, stars->node}) {
        each->SetLocalScale(kBurstStartScale);
        each->SetLocalAngle(0);
    }
    Paint(1);
    StartRoutine(C_Turn(rays->node, kRaysTurn, kBurstSeconds + kBurstFadeSeconds, Easing::Linear));
    StartRoutine(C_Turn(stars->node, kStarsTurn, kBurstSeconds + kBurstFadeSeconds, Easing::OutQuart));
    StartRoutine(C_ScaleChange(stars->node, kStarsScale, kBurstSeconds + kBurstFadeSeconds, Easing::OutQuart));
    // Only this tween is awaited, so the fade begins after 0.6 s and ends at 1.5 s, together with
    // the turns and the stars' growth.
    co_await C_ScaleChange(rays->node, kRaysScale, kBurstSeconds, Easing::OutQuart);
    co_await C_ValueChange(1.0f, 0.0f, kBurstFadeSeconds, [this](float alpha) { Paint(alpha); });
}
