/*
 * Plays the bucket game when it is open, and otherwise sees to the wall, the rope and the well in
 * turn. The well's own flags tell whether its bucket and rope are still wanted.
 */
#include "Scripts/LVLs/Wall/Puzzle/BucketsPuzzleWall.h"
#include "Scripts/LVLs/Wall/RopeSearchWall.h"
#include "Scripts/LVLs/Wall/WallTriggerWall.h"
#include "Scripts/PuzzleTrigger.h"
#include "Tests/Playtest/Solver.h"

namespace {

/// With `--extras` it misses once.
void LiftABucket(Driver& play, const BucketsPuzzleWall& game) {
    if (!game.canvasGroup->blocksRaycasts) return;
    const bool wantsApple = !(play.Extras() && play.Once("miss"));
    // Finds the first bucket whose HoldsApple equals wantsApple, so false picks an empty one. One
    // of each kind must exist, as the result is dereferenced.
    const auto bucket = std::ranges::find(game.bucketArray, wantsApple, &BucketsPuzzleWall::Bucket::HoldsApple);
    play.Press(bucket->imageT);
}

/// Like a player, it does not know where the rope is.
bool SearchForTheRope(Driver& play) {
    return play.Use<RopeSearchTreeTriggerWall>() || play.Use<RopeSearchTriggerWall>();
}

}  // namespace

SOLVER(Wall) {
    const Ref<BucketsPuzzleWall> game = Scenes::Find<BucketsPuzzleWall>();
    if (game->node->ActiveInHierarchy()) return LiftABucket(play, *game);

    const Ref<WellTriggerWall> well = Scenes::Find<WellTriggerWall>();
    if (play.Visit<WallTriggerWall>() || (!well->isBucket && play.Visit(well))) return;
    // With extras the search goes on even after the rope is found.
    if ((!well->isRope || play.Extras()) && SearchForTheRope(play)) return;
    play.Use<PuzzleTrigger>() || play.Use(well);
}
