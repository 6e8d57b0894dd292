#include "Scripts/Misc/Help/TapRhythm.h"

#include "Scripts/ActionObject/ActiveAreaIcon.h"

#include "Scripts/Misc/Sound/SoundManager.h"
#include "Scripts/Misc/Tweens.h"

COMPONENT(TapRhythm);

namespace {

constexpr float kHintFadeSeconds = 0.3f;
constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.12f, kSettleSeconds = 0.2f;
/// Each tap that counts ticks a little higher than the one before.
constexpr float kPitchStep = 0.12f;
/// A marker's beat while its one tap counts, and at rest.
constexpr float kUrgentBeatSeconds = 0.1f, kRestingBeatSeconds = 1;

}  // namespace

void TapRhythm::Awake() {
    skeleton = node->Get<Skeleton>();
    List<Ref<SpriteRenderer>> all = node->GetAllInChildren<SpriteRenderer>();
    unlitSprite = all[0]->sprite;
    pipScale = all[0]->node->LocalScale().x;
    // The pips that are wanted, in a row centred where the whole row stands.
    const Vec2 first = all[0]->node->LocalPosition();
    const float spacing = all[1]->node->LocalPosition().x - first.x;
    const float middle = first.x + spacing * static_cast<float>(all.Count() - 1) / 2;
    taps = std::clamp(taps, 1, all.Count());
    // A single tap needs no tally: the finger and the marker's quick beat say it all, and a lone pip says nothing.
    const int shown = taps > 1 ? taps : 0;
    for (int i = 0; i < all.Count(); ++i) {
        all[i]->node->SetActive(i < shown);
        if (i >= shown) continue;
        all[i]->node->SetLocalPosition({middle + spacing * (static_cast<float>(i) - static_cast<float>(taps - 1) / 2), first.y});
        pips.push_back(all[i]);
    }
}

void TapRhythm::LateUpdate() {
    if (!skeleton) return;
    for (SpriteRenderer* pip : pips) pip->SetAlpha(skeleton->Alpha());
}

void TapRhythm::Show(bool isShown) {
    if (!isShown && !node->ActiveInHierarchy()) return;
    node->SetActive(true);
    RestartRoutine(fade, C_Fade(isShown));
}

Routine TapRhythm::C_Fade(bool isShown) {
    co_await C_AlphaChange(skeleton, isShown ? 1 : 0, kHintFadeSeconds);
    if (isShown) co_return;
    Count(0);
    node->SetActive(false);
}

void TapRhythm::Count(int counted) {
    counted = std::clamp(counted, 0, taps);
    for (int i = 0; i < pips.Count(); ++i) pips[i]->sprite = i < counted ? litSprite : unlitSprite;
    if (node->ActiveInHierarchy()) {
        for (int i = lit; i < std::min(counted, pips.Count()); ++i) StartRoutine(C_Pop(pips[i]->node));
        if (counted > lit && countAC) SoundManager::Instance->PlaySound(countAC, 1, 1 + kPitchStep * (counted - 1));
    }
    lit = counted;
}

Routine TapRhythm::C_Pop(Ref<Node> pip) {
    co_await C_ScaleChange(pip, pipScale * kPopScale, kPopSeconds, Easing::OutQuart);
    co_await C_ScaleChange(pip, pipScale, kSettleSeconds);
}

void TapRhythm::Invite(ActiveAreaIcon* marker, TapRhythm* hint, bool isInviting) {
    if (marker) {
        marker->seconds = isInviting ? kUrgentBeatSeconds : kRestingBeatSeconds;
        if (isInviting) marker->Alpha(1);
    }
    if (hint) hint->Show(isInviting);
}
