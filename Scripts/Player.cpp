/*
 * Turns requests to go somewhere into a path, an animation and, on arrival, an action. NewPath
 * stores the object and moves the target node that the path follower steers to; the follower's
 * arrival leads to CompletePath, which stops the gait and starts the object's action. isMove says
 * whether he is on such a path, and isFreezed closes this route to all but cutscenes and objects
 * that act at once. C_MoveTowards goes round the path follower and moves the node itself.
 */
#include "Scripts/Player.h"

#include "Scripts/GameManager/GameEventManager.h"
#include "Scripts/Misc/Tweens.h"
#include "Scripts/Singleton.h"

COMPONENT(Player);

namespace {

constexpr int kIdleTrack = 0;
constexpr int kMoveTrack = 1;
constexpr float kStopMix = 0.25f;
constexpr float kScriptedSpeed = 2;
constexpr float kOneOffInterval = 20;

}  // namespace

void Player::Describe(Fields& fields) {
    FIELDS(isFreezed, idleAnimNameList, moveAnimNameList);
}

void Player::Awake() {
    // A second hero is being destroyed at this point, so he must not take over the target or the
    // scene's references.
    if (!ClaimInstance(Instance, this)) return;
    aIPath = node->Get<PathFollower>();
    skeletonAnimation = node->GetInChildren<Skeleton>();
    footStepsSound = node->GetInChildren<FootstepsSound>();
    targetT = Scenes::FindNode("Target");
    if (!targetT) {
        targetT = Node::Create("Target");
        // A new target starts where he stands, so that he has nowhere to go yet.
        targetT->SetPosition(node->Position());
    }
    node->Get<DestinationSetter>()->target = targetT;
}

void Player::OnEnable() {
    RestartRoutine(idleOneOffs, C_IdleOneOffs());
}

void Player::Start() {
    LoopIdle();
}

void Player::Update() {
    if (!isMove) return;
    // A heading of 0, as on a vertical stretch, keeps the side that he faces already.
    if (const float heading = aIPath->DesiredVelocity().x; heading != 0) Face(heading > 0);
}

void Player::NewPath(std::optional<Vec2> newPath, IActionObject* aObject, bool isCutescens) {
    // Replaced by each call, even with null: a new destination drops the action that waited at the
    // old one.
    actionObject = aObject;
    if (isFreezed) {
        if (aObject && !aObject->GetisHide()) return ActivationObject();
        if (!isCutescens) return;
    }

    if (!newPath) {
        if (aIPath->HasPath()) Halt();
        targetT->SetPosition(node->Position());
    } else if (SamePoint(*newPath, targetT->Position())) {
        // If he is still on his way there, the arrival will start the new object; if he stands
        // there already, no arrival would come, so it is completed here.
        if (!isMove) CompletePath();
    } else {
        // The loop starts only when he sets off from rest. A new destination on the way keeps the
        // gait he has, running included.
        if (!std::exchange(isMove, true)) skeletonAnimation->Loop(kMoveTrack, moveAnimNameList[0]);
        aIPath->ClearPath();
        targetT->SetPosition(*newPath);
        aIPath->SearchPath();
    }
}

void Player::CompletePath() {
    // A frozen hero who is not on a path has nothing to complete; a cutscene's path has set isMove
    // and gets through.
    if (isFreezed && !isMove) return;
    isMove = false;
    aIPath->maxSpeed = kWalkSpeed;
    skeletonAnimation->Empty(kMoveTrack, kStopMix);
    if (!actionObject) return;
    PlayOneOff(idleAnimNameList[0]);
    ActivationObject();
}

void Player::ActivationObject() {
    actionObject->StartAction();
    actionObject = nullptr;
}

void Player::Run() {
    // Acts only on the change from walking, so repeated calls do not restart the loop.
    if (!isMove || !canRun || aIPath->maxSpeed != kWalkSpeed) return;
    aIPath->maxSpeed = kRunSpeed;
    LoopGait();
}

void Player::Walk() {
    if (!isMove || aIPath->maxSpeed != kRunSpeed) return;
    aIPath->maxSpeed = kWalkSpeed;
    LoopGait();
}

void Player::Freez(bool isHide) {
    isFreezed = true;
    Halt();
    if (isHide) skeletonAnimation->node->SetActive(false);
    GameEventManager::PlayerFrized();
}

void Player::UnFreez() {
    // Cleared before NewPath, which would otherwise return without moving the target.
    isFreezed = false;
    skeletonAnimation->node->SetActive(true);
    skeletonAnimation->ClearTrack(kMoveTrack);
    NewPath(node->Position());  // or his old destination would pull him back
    GameEventManager::PlayerUnFrized();
}

Routine Player::C_MoveTowards(Vec2 endPos) {
    Freez();
    skeletonAnimation->Loop(kMoveTrack, moveAnimNameList[0]);
    // isMove stays false here, so Update will not turn him on the way.
    Direction(endPos.x);

    const Vec2 start = node->Position();
    // The time follows from the distance: 6 units at speed 2 take 3 seconds.
    co_await LateTween(Distance(start, endPos) / kScriptedSpeed,
                       [&](float t) { node->SetPosition(Mix(start, endPos, Easing::InOutSine(t))); });
    skeletonAnimation->Empty(kMoveTrack, kStopMix);
}

void Player::SetAnimation(List<std::string> newIdleAnimNameList, List<std::string> newMoveAnimNameList,
                          bool isClearTracks) {
    idleAnimNameList = std::move(newIdleAnimNameList);
    moveAnimNameList = std::move(newMoveAnimNameList);
    if (isClearTracks) skeletonAnimation->ClearTracks();
    LoopIdle();
    if (isMove) LoopGait();
}

void Player::SkeletonAnimationChange(Ref<Skeleton> newSA) {
    skeletonAnimation->node->SetActive(false);
    // Footsteps must leave the old skeleton while skeletonAnimation still refers to it.
    footStepsSound->UnSubscribeToEvent(skeletonAnimation);
    skeletonAnimation = newSA;
    skeletonAnimation->node->SetActive(true);
    footStepsSound->SubscribeToEvent(skeletonAnimation);
    LoopIdle();
}

void Player::LoopIdle() {
    skeletonAnimation->Loop(kIdleTrack, idleAnimNameList[0]);
}

void Player::LoopGait() {
    // Run and Walk assign these same constants to maxSpeed, so the exact comparison holds, and the
    // speed alone tells which gait to show.
    skeletonAnimation->Loop(kMoveTrack, moveAnimNameList[aIPath->maxSpeed == kWalkSpeed ? 0 : 1]);
}

void Player::PlayOneOff(const std::string& animation) {
    // A held last pose would hide the breathing and blinking beneath it.
    skeletonAnimation->Play(kMoveTrack, animation).OnComplete(this, [skeleton = skeletonAnimation] {
        // The captured skeleton is the one that played the gesture, even if
        // SkeletonAnimationChange has put another in its place since.
        skeleton->Empty(kMoveTrack, kStopMix);
    });
}

void Player::Halt() {
    aIPath->ClearPath();
    isMove = false;
    skeletonAnimation->Empty(kMoveTrack, kStopMix);
}

Routine Player::C_IdleOneOffs() {
    while (true) {
        co_await Seconds(kOneOffInterval);
        // Ends the loop while he is disabled; OnEnable starts a fresh one.
        if (!Enabled()) co_return;
        if (isFreezed || isMove || idleAnimNameList.Count() < 2) continue;
        // Index 0 is the idle loop itself, so the draw begins at 1.
        PlayOneOff(idleAnimNameList[Random::Range(1, idleAnimNameList.Count())]);
    }
}
