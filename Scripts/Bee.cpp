/*
 * Moves the bee on two levels: the node itself chases the target or flies an arc, while its first
 * child bobs up and down inside it. A flight sets `isFreezed`, which halts both the chase and the
 * bobbing, so nothing else here moves the node during it.
 */
#include "Scripts/Bee.h"

#include "Scripts/Misc/Tweens.h"
#include "Scripts/Player.h"
#include "Scripts/Singleton.h"

COMPONENT(Bee);

namespace {

constexpr float kBobSeconds = 2;
constexpr float kBobPause = 0.1f;

}  // namespace

void Bee::Describe(Fields& fields) {
    FIELDS(isFreezed, speed, fluctuationsY, beeACList);
}

void Bee::Awake() {
    ClaimInstance(Instance, this);
    audioSource = node->Get<AudioSource>();
    beeT = node->Child(0);
}

void Bee::OnEnable() {
    RestartRoutine(bobbing, C_Bob());
}

void Bee::Start() {
    playerT = Player::Instance->node;
    target = playerT->Find("BeeTarget");
}

void Bee::Update() {
    if (isFreezed) return;
    const Vec2 goal = target->Position();
    const Vec2 position = MoveTowards(node->Position(), goal, speed * Time::Delta());
    node->SetPosition(position);
    // Once it has arrived, `goal.x` is practically its own x and would no longer give a useful
    // direction, so it looks at the hero instead.
    Direction(SamePoint(position, goal) ? playerT->Position().x : goal.x);
}

void Bee::ActiveBee() {
    audioSource->PlayOneShot(Random::Pick(beeACList));
}

Routine Bee::C_MoveTowards(Vec2 endPos, float seconds) {
    return C_CurvedMoveTowards(endPos, Vec2(0), 0, seconds);
}

Routine Bee::C_CurvedMoveTowards(Vec2 endPos, Vec2 direction, float force, float seconds) {
    isFreezed = true;
    Direction(endPos.x);

    const Arc arc{node->Position(), endPos, direction * force};
    co_await LateTween(seconds, [&](float t) { node->SetPosition(arc.At(Easing::InOutSine(t))); });
}

Routine Bee::C_Bob() {
    for (float direction = 1;; direction = -direction) {
        // Each leg starts from where the child is, so a restart causes no jump. With
        // `fluctuationsY` at 0.5 the legs end at 0.5, then -0.5, then 0.5 again.
        const Vec2 start = beeT->LocalPosition();
        const Vec2 end{0, fluctuationsY * direction};
        for (float t = 0; t < 1;) {
            if (!isFreezed) {
                t += Time::Delta() / kBobSeconds;
                beeT->SetLocalPosition(Lerp(start, end, Easing::InOutSine(t)));
            }
            co_await NextFrame();
        }
        co_await Seconds(kBobPause);
    }
}
