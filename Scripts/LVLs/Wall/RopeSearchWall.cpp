/*
 * Picks one hiding place at the start, then plays the search at whichever place the hero tries.
 * Start only sets isRope on one trigger; that trigger's routine later passes the find on to
 * wellTrigger, whose Dress gives the rigs the matching skin. Both routines switch their own
 * collider off first and keep the player frozen until their last step.
 */
#include "Scripts/LVLs/Wall/RopeSearchWall.h"

COMPONENT(RopeSearchWall);
COMPONENT(RopeSearchTriggerWall);
COMPONENT(RopeSearchTreeTriggerWall);

void RopeSearchWall::Start() {
    constexpr int kSpots = 4;

    // 0 to 3 index the spots in the order the search through the children returns them; 4 stands
    // for the tree.
    const int place = Random::Range(0, kSpots + 1);
    Log::Info("ropeSearchTrigger: " + std::to_string(place));
    if (place < kSpots) {
        node->GetAllInChildren<RopeSearchTriggerWall>()[place]->isRope = true;
    } else {
        node->GetInChildren<RopeSearchTreeTriggerWall>()->isRope = true;
    }
}

void RopeSearchTriggerWall::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(quorinRopeSA, wellTrigger);
}

void RopeSearchTriggerWall::StartAction() {
    StartRoutine(C_Action());
}

Routine RopeSearchTriggerWall::C_Action() {
    goCollider->SetEnabled(false);
    player->Freez();
    player->Face(player->node->Position().x <= node->Position().x);
    if (isRope) {
        // Set before Dress, which picks the skin from it; set later, the rig would not show the
        // new rope.
        wellTrigger->isRope = true;
        if (!wellTrigger->isBucket) player->SkeletonAnimationChange(quorinRopeSA);
        wellTrigger->Dress(player->skeletonAnimation);
    }
    co_await player->skeletonAnimation->Play(2, isRope ? "take_rope" : "nothing");
    player->skeletonAnimation->Empty(2, 0.2f);
    player->UnFreez();
}

void RopeSearchTreeTriggerWall::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(ropeQuorinSA, treeSA, batsSA, ropeSearchTreeAnimName, wellTrigger);
}

void RopeSearchTreeTriggerWall::StartAction() {
    StartRoutine(C_Action());
}

Routine RopeSearchTreeTriggerWall::C_Action() {
    goCollider->SetEnabled(false);
    player->Freez();
    const Vec2 pathPos = player->node->Position();
    co_await player->C_MoveTowards(treeSA->node->Position());

    player->FaceLeft();
    if (isRope) {
        wellTrigger->isRope = true;
        if (wellTrigger->isBucket) {
            ropeSearchTreeAnimName = "take_rope_with_bucket";
        } else {
            player->SkeletonAnimationChange(ropeQuorinSA);
        }
    } else {
        batsSA->Play(0, "play");
    }
    wellTrigger->Dress(treeSA);
    const TrackEntry climb = treeSA->Play(0, isRope ? ropeSearchTreeAnimName : "take_rope_bats");
    // Gives the climb a frame to appear on the tree's rig before the hero's own node is hidden.
    co_await NextFrame();

    player->node->SetActive(false);
    // Done while he is hidden, so he comes back already wearing the find.
    wellTrigger->Dress(player->skeletonAnimation);
    co_await climb;
    treeSA->Play(0, "off");
    player->node->SetActive(true);
    co_await player->C_MoveTowards(pathPos);
    player->UnFreez();
}
