/*
 * Moves the sister toward her target at a steady speed, and changes her animation only when she
 * starts or stops. At rest she turns to the hero.
 */
#include "Scripts/LVLs/LVL9/SisterLVL9.h"

#include "Scripts/Singleton.h"

COMPONENT(SisterLVL9);

void SisterLVL9::Awake() {
    ClaimInstance(Instance, this);
}

void SisterLVL9::Start() {
    playerT = Player::Instance->node;
    if (!sisterSA) sisterSA = node->GetInChildren<Skeleton>();
}

void SisterLVL9::Update() {
    if (isFreezed) return;
    const Vec2 goal = target->Position();
    node->SetPosition(MoveTowards(node->Position(), goal, speed * Time::Delta()));

    const bool isMoving = !SamePoint(node->Position(), goal);
    Direction(isMoving ? goal.x : playerT->Position().x);
    if (std::exchange(isMove, isMoving) != isMoving) sisterSA->Play(0, isMoving ? "walk" : "idle", isMoving);
}

void SisterLVL9::Freez() {
    isFreezed = true;
    // With this cleared, the first moving frame after UnFreez counts as a change and starts the
    // walk animation again.
    isMove = false;
}

void SisterLVL9::UnFreez() {
    isFreezed = false;
}
