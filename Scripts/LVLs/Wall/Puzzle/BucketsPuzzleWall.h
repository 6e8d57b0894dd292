#pragma once

#include <array>

#include "Scripts/LVLs/Wall/WellTriggerWall.h"

/// The raccoon's shell game: three apples go under seven buckets, which are shuffled. Finding all three without a miss
/// wins the bucket for the well.
class BucketsPuzzleWall final : public Puzzle {
public:
    static constexpr int kPlaces = 7;
    static constexpr int kApples = 3;

    struct Bucket {
        Ref<Node> transform;
        Ref<Node> appleSlotT;
        /// The picture, which lifts.
        Ref<Node> imageT;
        Ref<Image> shadowImage;
        Ref<Canvas> canvas;
        Ref<CanvasGroup> canvasGroup;

        bool HoldsApple() const { return appleSlotT->ChildCount() > 0; }
    };

    /// The tray.
    Ref<Node> applesT;
    Ref<Node> bucketsT;
    Ref<WellTriggerWall> wellTrigger;
    Ref<Node> puzzleTriggerGO;
    List<AudioClip> moveACArray, openACArray, rightACArray;
    Ref<Skeleton> quorinBucketSA;

    int appleCount = 0;
    /// By the place where each stands now.
    std::array<Bucket, kPlaces> bucketArray;
    std::array<Vec2, kPlaces> bucketPosArray;

    void Describe(Fields& fields) override;

    void Mix();
    void CheckBucket(Bucket bucket);
    void Win();

private:
    void PreparePuzzle() override;
    void PlayPuzzle() override;
    void SetBlocksRaycasts(bool value);
    static Vec2 CurvedMovePos(Vec2 startPos, Vec2 endPos, Vec2 offsetPos, float t);

    Routine C_Mix();
    Routine C_ShowApple(Ref<Node> appleT, Bucket bucket);
    Routine C_HideApple(Ref<Node> appleT, Bucket bucket);
    Routine C_ChangeBuckets(int bucketIndex_0, int bucketIndex_1);
    Routine C_ChangeBucketsAnim(int bucketIndex_0, int bucketIndex_1);
    Routine C_CheckBucket(Bucket bucket);
    Routine C_OpenBucket(Bucket bucket);
    Routine C_CloseBucket(Bucket bucket);
    Routine C_GetApple(Ref<Node> appleT);
    Routine C_SetApple(Ref<Node> appleT, Ref<Node> appleSlot);
    Routine C_Win();
    using Puzzle::C_AlphaChange;
    static Routine C_AlphaChange(Ref<Image> image, float endAlpha, float seconds);

    /// The neighbours of each place. The rows are 0 1, 2 3 4 and 5 6, from the back.
    const std::array<List<int>, kPlaces> connectionArray{
        {{1, 2, 3}, {0, 3, 4}, {0, 3, 5}, {0, 1, 2, 4, 5, 6}, {1, 3, 6}, {2, 3, 6}, {3, 4, 5}}};
};
