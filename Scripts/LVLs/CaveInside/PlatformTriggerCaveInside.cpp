/*
 * Carries the hero on the platform in one routine, from his first step towards it until he stands
 * at `endpointT`. He is frozen throughout and released at the very end. The lines show before he
 * boards and hide after the ride, while both sets of gears start together with the lift.
 */
#include "Scripts/Game.h"

/// The lift that the stove drives. The hero steps on, rides to `endPosY` and steps off.
class PlatformTriggerCaveInside final : public ActionObjectBee {
public:
    Ref<Node> platformT;
    Ref<Node> endpointT;
    Ref<Skeleton> platformLinesSA;
    Ref<Skeleton> platfromGearsSA;
    Ref<Skeleton> stoveGearsSA;
    float endPosY = 0;
    std::string platfromGearsAnimName;
    AudioClip moveAC;
    Ref<AudioSource> audioSource;

    void Describe(Fields& fields) override;
    void StartAction() override { StartRoutine(C_Action()); }

private:
    static constexpr float kRideSeconds = 3;

    Routine C_Action();
};
COMPONENT(PlatformTriggerCaveInside);

void PlatformTriggerCaveInside::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(platformT, endpointT, platformLinesSA, platfromGearsSA, stoveGearsSA, endPosY, platfromGearsAnimName, moveAC,
           audioSource);
}

Routine PlatformTriggerCaveInside::C_Action() {
    player->Freez();
    player->FaceLeft();
    platformLinesSA->Play(0, "show");
    co_await player->C_MoveTowards(platformT->Position());

    // As a child of the platform he moves along with it. His former parent is kept, to be given
    // back before he walks off.
    const Ref<Node> parent = player->node->Parent();
    player->node->SetParent(platformT);
    platfromGearsSA->Play(0, platfromGearsAnimName);
    stoveGearsSA->Play(0, platfromGearsAnimName);
    audioSource->PlayOneShot(moveAC);
    // The goal is in local space with x at 0, so the platform must start at local x 0 to rise
    // straight.
    co_await C_LocalMove(platformT, Vec2(0, endPosY), kRideSeconds, SmoothStep);

    player->node->SetParent(parent);
    platformLinesSA->Play(0, "hide");
    co_await player->C_MoveTowards(endpointT->Position());
    player->UnFreez();
}
