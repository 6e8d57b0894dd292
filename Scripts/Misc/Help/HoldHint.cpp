/*
 * Turns presses reported by the EventTrigger into two faded displays, the glow and the lesson.
 * Press and Release only set state; Update advances the timers and alphas, and Paint draws the
 * ring and the finger from them. The same ring shows either the looping lesson or the player's
 * real press, depending on whether the button is held.
 */
#include "Scripts/Misc/Help/HoldHint.h"

COMPONENT(HoldHint);

namespace {

constexpr float kGlowRiseRate = 12, kGlowFallRate = 4;
constexpr float kHintFadeRate = 4;
/// The glow throbs while the button works.
constexpr float kThrobRate = 9, kThrobScale = 0.08f;
/// The finger's lesson: it comes down, stays while the ring fills, lifts and rests.
constexpr float kDemoDownSeconds = 0.25f, kDemoUpSeconds = 0.3f, kDemoRestSeconds = 0.6f;
// One round takes 0.25 + 1 + 0.3 + 0.6 = 2.15 seconds.
constexpr float kDemoCycle = kDemoDownSeconds + HoldHint::kLearnedSeconds + kDemoUpSeconds + kDemoRestSeconds;
constexpr float kPressedHandScale = 0.88f;
constexpr Vec2 kHandLift{50, -60};

float Approach(float value, float target, float step) {
    // Stops exactly at the target, so a fade really reaches 0 and the hint can be switched off.
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace

void HoldHint::Describe(Fields& fields) {
    FIELDS(glow, hint, pipSprite, litPipSprite);
}

void HoldHint::Start() {
    const Ref<EventTrigger> trigger = node->GetInParents<EventTrigger>();
    trigger->onPointerDown.Add(this, [this] { Press(); });
    trigger->onPointerUp.Add(this, [this] { Release(); });
    hand = hint->Find("Hand")->Get<Image>();
    handPlace = hand->node->LocalPosition();
    handScale = hand->node->LocalScale().x;
    // Every image but the finger is a pip, and the order in which they are found is the order in
    // which they light.
    for (const auto& image : hint->GetAllInChildren<Image>()) {
        if (image != hand) pips.push_back(image);
    }
    glow->SetAlpha(0);
    hint->SetActive(false);
}

void HoldHint::OnDisable() {
    isHeld = false;
    wantsHint = false;
    // Update doesn't run while disabled, so nothing would finish a fade; both displays are cut off
    // at once. What has been learned is kept.
    glowAlpha = hintAlpha = 0;
    glow->SetAlpha(0);
    hint->SetActive(false);
}

void HoldHint::Press() {
    isHeld = true;
    heldFor = 0;
}

void HoldHint::Release() {
    // OnDisable may have ended the press already, and a late release must not call up the lesson.
    if (!isHeld) return;
    isHeld = false;
    if (!isLearned && heldFor < kShortPressSeconds) {
        wantsHint = true;
        demoTime = 0;
    }
}

void HoldHint::Learn() {
    const Ref<Canvas> canvas = node->GetInParents<Canvas>();
    // Without a canvas the search starts at this node, which still marks this hint as learned.
    for (const auto& each : (canvas ? canvas->node : node)->GetAllInChildren<HoldHint>()) {
        each->isLearned = true;
        each->wantsHint = false;
    }
}

void HoldHint::Update() {
    const float dt = Time::Delta();
    if (isHeld) {
        heldFor += dt;
        if (heldFor >= kLearnedSeconds && !isLearned) Learn();
    }

    // At these rates the glow takes a twelfth of a second to rise and a quarter to fall.
    glowAlpha = Approach(glowAlpha, isHeld ? 1.f : 0.f, (isHeld ? kGlowRiseRate : kGlowFallRate) * dt);
    glow->SetAlpha(glowAlpha);
    const float throb = isHeld ? 1 + kThrobScale * std::sin(heldFor * kThrobRate) : 1;
    glow->node->SetLocalScale(Vec2(throb));

    // The ring stays while the player tries the lesson, and fades once it is learned.
    hintAlpha = Approach(hintAlpha, wantsHint ? 1.f : 0.f, kHintFadeRate * dt);
    hint->SetActive(hintAlpha > 0);
    if (hintAlpha <= 0) return;
    if (!isHeld) demoTime = std::fmod(demoTime + dt, kDemoCycle);
    // The lesson's hold begins once the finger is down, so its time is negative before that and
    // the ring stays empty.
    Paint(isHeld ? heldFor : demoTime - kDemoDownSeconds, !isHeld);
}

void HoldHint::Paint(float heldSeconds, bool isDemo) {
    const float filled = std::clamp(heldSeconds / kLearnedSeconds, 0.f, 1.f);
    // Half a second with 8 pips lights 4. A full hold takes the whole count directly, and the ring
    // stays full while the finger lifts and rests.
    const int lit = heldSeconds >= kLearnedSeconds ? pips.Count() : static_cast<int>(filled * pips.Count());
    for (int i = 0; i < pips.Count(); ++i) {
        pips[i]->sprite = i < lit ? litPipSprite : pipSprite;
        pips[i]->SetAlpha(hintAlpha);
    }

    // Down: 0 at rest above the button, 1 pressed on it.
    float down = 1;
    if (isDemo) {
        const float t = demoTime;
        const float upAt = kDemoDownSeconds + kLearnedSeconds;
        if (t < kDemoDownSeconds) down = t / kDemoDownSeconds;
        else if (t < upAt) down = 1;
        else if (t < upAt + kDemoUpSeconds) down = 1 - (t - upAt) / kDemoUpSeconds;
        else down = 0;
        // Smooths the start and end of the movement: 0.25 becomes about 0.16, while 0, 0.5 and 1
        // stay as they are.
        down = down * down * (3 - 2 * down);
    }
    hand->node->SetLocalPosition(handPlace + kHandLift * (1 - down));
    // Pressed, the finger has 0.88 of its own size; at rest it has all of it.
    hand->node->SetLocalScale(Vec2(handScale * (1 + (kPressedHandScale - 1) * down)));
    hand->SetAlpha(hintAlpha * (isDemo ? 0.55f + 0.45f * down : 1));
}
