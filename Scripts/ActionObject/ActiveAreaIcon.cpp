/*
 * Runs a marker's fade and pulse, and tests taps against its picture. Alpha switches the node on
 * and starts a fade; a fade that ends at 0 switches it off again. The lists filled in Awake must
 * hold at least two children and one sprite, because the code indexes them directly.
 */
#include "Scripts/ActionObject/ActiveAreaIcon.h"

#include "Scripts/ActionObject/IActionObject.h"
#include "Scripts/Misc/Tweens.h"

COMPONENT(ActiveAreaIcon);

namespace {

constexpr float kShrunk = 0.8f;
/// Beyond the ring's own radius, so that a fingertip on its edge still counts.
constexpr float kTapMargin = 1.35f;

}  // namespace

void ActiveAreaIcon::Describe(Fields& fields) {
    FIELDS(seconds);
}

void ActiveAreaIcon::Awake() {
    transformList = node->Children();
    spriteRenderersList = node->GetAllInChildren<SpriteRenderer>();
    skeletonAnimationList = node->GetAllInChildren<Skeleton>();
    Paint(0);
    // The two children start at opposite ends of the pulse, and C_Pulse keeps swapping them.
    transformList[0]->SetLocalScale(kShrunk);
    transformList[1]->SetLocalScale(1);
    if (const Ref<Node> parent = node->Parent()) {
        owner = parent->Get<IActionObject>();
        // An object on the parent itself takes precedence over one below it.
        if (!owner) owner = parent->GetInChildren<IActionObject>();
    }
}

void ActiveAreaIcon::OnEnable() {
    live.push_back(this);
    StartRoutine(C_Pulse());
}

void ActiveAreaIcon::OnDisable() {
    std::erase(live, this);
    // OnEnable starts a new pulse, so the old one must not live on beside it.
    StopAllRoutines();
}

bool ActiveAreaIcon::Covers(Vec2 world) const {
    const SpriteRenderer& ring = *spriteRenderersList[0];
    if (!ring.sprite) return false;
    const float unit = ring.PictureUnit();
    const Rect bounds = ring.sprite->bounds;
    const Vec2 pivot = ring.sprite->pivot;
    // The ring's picture in the marker's own space, leaving out its pulse.
    const Vec2 center = ring.node->LocalPosition() + Vec2(bounds.Center().x - pivot.x, pivot.y - bounds.Center().y) * unit;
    // The longer side counts: a picture 2 by 1 at a unit of 1 gives 2 / 2 * 1.35 = 1.35.
    const float radius = std::max(bounds.Size().x, bounds.Size().y) / 2 * unit * kTapMargin;
    return glm::length(node->ToLocal(world) - center) <= radius;
}

void ActiveAreaIcon::Alpha(float a) {
    // Records the target, not the current alpha, so a marker that is fading out no longer counts
    // as shown.
    shownAlpha = a;
    node->SetActive(true);
    // Under an inactive ancestor the node cannot become active, so the switch is undone and no
    // fade starts.
    if (!node->ActiveInHierarchy()) return node->SetActive(false);
    RestartRoutine(fade, C_Fade(a));
}

void ActiveAreaIcon::Paint(float alpha) {
    for (SpriteRenderer* sprite : spriteRenderersList) sprite->color = Color::White(alpha);
    for (Skeleton* skeleton : skeletonAnimationList) skeleton->SetAlpha(alpha);
}

Routine ActiveAreaIcon::C_Fade(float a) {
    // Starts from the first sprite's present alpha, so a fade reversed halfway does not jump.
    co_await C_Approach(spriteRenderersList[0]->Alpha(), a, 1, [this](float alpha) { Paint(alpha); });
    if (a == 0) node->SetActive(false);
}

Routine ActiveAreaIcon::C_Pulse() {
    while (true) {
        co_await C_Scale(Vec2(1, kShrunk));
        co_await C_Scale(Vec2(kShrunk, 1));
    }
}

Routine ActiveAreaIcon::C_Scale(Vec2 endScales) {
    // Packs two uniform scales into one vector: x for the first child, y for the second.
    const Vec2 startScales{transformList[0]->LocalScale().x, transformList[1]->LocalScale().x};
    return C_ValueChange(startScales, endScales, seconds, [this](Vec2 scales) {
        transformList[0]->SetLocalScale(scales.x);
        transformList[1]->SetLocalScale(scales.y);
    });
}
