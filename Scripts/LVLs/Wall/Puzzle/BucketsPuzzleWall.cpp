/*
 * Runs the shell game as a loop of mixing and checking. `Mix` brings the apples back to the tray,
 * hides them under the middle row and swaps neighbouring buckets; then taps are let through. A tap
 * opens one bucket: a miss mixes again from zero, a hit keeps the apple on the tray, and the last
 * hit wins. `bucketArray` is kept by place and changes with every swap, while positions and
 * drawing orders belong to the places themselves.
 */
#include "Scripts/LVLs/Wall/Puzzle/BucketsPuzzleWall.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(BucketsPuzzleWall);

namespace {

constexpr int kSwaps = 10;
constexpr int kFirstMiddlePlace = 2;
constexpr int kFirstFrontPlace = 5;
/// Of the nearer of two moving buckets: just behind the middle row, and just behind the front row.
constexpr int kBackSwapOrder = 20003;
constexpr int kFrontSwapOrder = 20006;

constexpr float kMoveSeconds = 1;
// The range of the random wait before an apple sets off, in seconds.
constexpr Vec2 kAppleStagger{0.2f, 0.5f};
// The distance of the curve's control point on each axis. A quadratic curve goes half as far, so a
// bucket swings out by 200 on each.
constexpr float kSwapBow = 400;
constexpr Vec2 kBucketLift{0, 500};
constexpr float kTrayStep = 500;

}  // namespace

void BucketsPuzzleWall::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(applesT, bucketsT, wellTrigger, puzzleTriggerGO, moveACArray, openACArray, rightACArray, quorinBucketSA);
}

void BucketsPuzzleWall::PreparePuzzle() {
    for (int place = 0; place < kPlaces; ++place) {
        const Ref<Node> root = bucketsT->Child(place);
        const Bucket bucket{.transform = root,
                            .appleSlotT = root->Child(0),
                            .imageT = root->Child(1)->Child(0),
                            .shadowImage = root->Get<Image>(),
                            .canvas = root->GetInChildren<Canvas>(),
                            .canvasGroup = root->GetInChildren<CanvasGroup>()};
        bucketPosArray[place] = root->LocalPosition();
        bucketArray[place] = bucket;
        // The handler holds its own copy of the bucket. An index would go stale with the first
        // swap, whereas these references stay with the same bucket wherever it stands.
        root->GetInChildren<Button>()->onClick.Add(this, [this, bucket] { CheckBucket(bucket); });
    }
}

void BucketsPuzzleWall::PlayPuzzle() {
    Mix();
}

void BucketsPuzzleWall::Mix() {
    appleCount = 0;
    StartRoutine(C_Mix());
}

void BucketsPuzzleWall::CheckBucket(Bucket bucket) {
    StartRoutine(C_CheckBucket(bucket));
}

void BucketsPuzzleWall::Win() {
    StartRoutine(C_Win());
}

// Taps stay off from the start of a check or a mix until it has ended, so that no two routines
// move the same bucket.
void BucketsPuzzleWall::SetBlocksRaycasts(bool value) {
    canvasGroup->blocksRaycasts = value;
    for (const Bucket& bucket : bucketArray) bucket.canvasGroup->blocksRaycasts = value;
}

Routine BucketsPuzzleWall::C_Mix() {
    SetBlocksRaycasts(false);
    // After a miss some apples are still under buckets. They must be back on the tray first,
    // because the hiding below takes all three from there.
    if (applesT->ChildCount() < kApples) {
        for (const Bucket& bucket : bucketArray) {
            if (!bucket.HoldsApple()) continue;
            co_await Seconds(Random::Range(kAppleStagger));
            StartRoutine(C_ShowApple(bucket.appleSlotT->Child(0), bucket));
        }
        // The routines above are not awaited. This covers the last of them: one second to open,
        // one for the apple to reach the tray while the bucket closes.
        co_await Seconds(2 * kMoveSeconds);
    }

    // Read once, before the loop: an apple changes its parent when it lands, which would shift the
    // indices of the rest.
    const List<Ref<Node>> apples = applesT->Children();
    for (int i = 0; i < kApples; ++i) {
        co_await Seconds(Random::Range(kAppleStagger));
        StartRoutine(C_HideApple(apples[i], bucketArray[kFirstMiddlePlace + i]));
    }
    co_await Seconds(2 * kMoveSeconds);

    for (int swap = 0; swap < kSwaps; ++swap) {
        const int place = Random::Range(0, kPlaces);
        const int neighbour = Random::Pick(connectionArray[place]);
        co_await C_ChangeBuckets(place, neighbour);
    }
    SetBlocksRaycasts(true);
}

Routine BucketsPuzzleWall::C_ShowApple(Ref<Node> appleT, Bucket bucket) {
    co_await C_OpenBucket(bucket);
    StartRoutine(C_GetApple(appleT));
    co_await C_CloseBucket(bucket);
}

Routine BucketsPuzzleWall::C_HideApple(Ref<Node> appleT, Bucket bucket) {
    // Opening and flight both last one second and run together, so the bucket is up when the apple
    // arrives.
    StartRoutine(C_OpenBucket(bucket));
    co_await C_SetApple(appleT, bucket.appleSlotT);
    co_await C_CloseBucket(bucket);
}

Routine BucketsPuzzleWall::C_ChangeBuckets(int bucketIndex_0, int bucketIndex_1) {
    PlaySound(Random::Pick(moveACArray));
    const Ref<Canvas> first = bucketArray[bucketIndex_0].canvas;
    const Ref<Canvas> second = bucketArray[bucketIndex_1].canvas;
    // The first bucket is drawn over the second and also takes the lower path. Places 3 and 5
    // touch the front row and get 20006 and 20005; places 0 and 3 get 20003 and 20002.
    const int order = std::max(bucketIndex_0, bucketIndex_1) >= kFirstFrontPlace ? kFrontSwapOrder : kBackSwapOrder;
    const int firstOrder = std::exchange(first->sortingOrder, order);
    const int secondOrder = std::exchange(second->sortingOrder, order - 1);

    co_await C_ChangeBucketsAnim(bucketIndex_0, bucketIndex_1);

    // The orders are exchanged, not restored, since each bucket now stands in the other's place.
    // The entries follow after the animation, which still looks the buckets up by their old
    // places.
    first->sortingOrder = secondOrder;
    second->sortingOrder = firstOrder;
    std::swap(bucketArray[bucketIndex_0], bucketArray[bucketIndex_1]);
}

Routine BucketsPuzzleWall::C_ChangeBucketsAnim(int bucketIndex_0, int bucketIndex_1) {
    const Vec2 from = bucketPosArray[bucketIndex_0];
    const Vec2 to = bucketPosArray[bucketIndex_1];
    const Vec2 middle = (from + to) / 2.0f;
    // The bow lies across the line between the places. If that line climbs to the right, the first
    // bucket swings down and right, otherwise down and left; the second takes the opposite side,
    // so they pass without meeting.
    const bool isRising = (to.x - from.x) * (to.y - from.y) > 0;
    const Vec2 bow{isRising ? kSwapBow : -kSwapBow, -kSwapBow};
    co_await Tween(kMoveSeconds, [&](float t) {
        bucketArray[bucketIndex_0].transform->SetLocalPosition(CurvedMovePos(from, to, middle + bow, t));
        bucketArray[bucketIndex_1].transform->SetLocalPosition(CurvedMovePos(to, from, middle - bow, t));
    });
}

Vec2 BucketsPuzzleWall::CurvedMovePos(Vec2 startPos, Vec2 endPos, Vec2 offsetPos, float t) {
    // `offsetPos` is the control point itself, not an offset. The last step returns the end as
    // given, so the bucket stands exactly on its place.
    return t < 1 ? QuadraticBezier(startPos, offsetPos, endPos, Clamp01(Easing::InOutSine(t))) : endPos;
}

Routine BucketsPuzzleWall::C_CheckBucket(Bucket bucket) {
    SetBlocksRaycasts(false);
    co_await C_OpenBucket(bucket);
    // Must be read before `C_GetApple`, which takes the apple out of the slot as soon as it is
    // called.
    const bool isFound = bucket.HoldsApple();
    if (isFound) {
        StartRoutine(C_GetApple(bucket.appleSlotT->Child(0)));
        ++appleCount;
    }
    co_await C_CloseBucket(bucket);
    // A bucket whose apple was taken earlier is a miss too. Taps remain off, because the new mix
    // ends by allowing them.
    if (!isFound) co_return Mix();

    PlaySound(Random::Pick(rightACArray));
    if (appleCount >= kApples) {
        Win();
    } else {
        SetBlocksRaycasts(true);
    }
}

Routine BucketsPuzzleWall::C_OpenBucket(Bucket bucket) {
    PlaySound(Random::Pick(openACArray));
    StartRoutine(C_AlphaChange(bucket.shadowImage, 0, kMoveSeconds));
    // The lift is relative, so the bucket has to be closed when this is called.
    return C_LocalMove(bucket.imageT, bucket.imageT->LocalPosition() + kBucketLift, kMoveSeconds, Easing::OutBack);
}

Routine BucketsPuzzleWall::C_CloseBucket(Bucket bucket) {
    const Vec2 start = bucket.imageT->LocalPosition();
    co_await Tween(kMoveSeconds, [&](float t) {
        // Ends at exactly zero, from which the next lift is measured. The shadow lags behind:
        // halfway through, its alpha is only 1/16.
        bucket.imageT->SetLocalPosition(t < 1 ? Easing::GetInBack(start, Vec2(0), t) : Vec2(0));
        bucket.shadowImage->SetAlpha(Clamp01(Easing::InQuart(t)));
    });
}

Routine BucketsPuzzleWall::C_GetApple(Ref<Node> appleT) {
    appleT->SetParent(applesT);
    // The apple is already among the children when they are counted, so the first goes to -500,
    // the second to 0 and the third to 500.
    return C_LocalMove(appleT, {(applesT->ChildCount() - 2) * kTrayStep, 0}, kMoveSeconds);
}

Routine BucketsPuzzleWall::C_SetApple(Ref<Node> appleT, Ref<Node> appleSlot) {
    // Measured from the tray, because the whole overlay travels with the camera.
    const Vec2 start = appleT->LocalPosition();
    co_await Tween(kMoveSeconds, [&](float t) {
        appleT->SetPosition(Lerp(applesT->ToWorld(start), appleSlot->Position(), Easing::InOutSine(t)));
    });
    // Until this moment the bucket does not count as holding an apple.
    appleT->SetParent(appleSlot);
    appleT->SetLocalPosition(Vec2(0));
}

Routine BucketsPuzzleWall::C_Win() {
    SolvedFlourish::Show(*node);
    puzzleTriggerGO->SetActive(false);
    wellTrigger->isBucket = true;
    player->SkeletonAnimationChange(quorinBucketSA);
    wellTrigger->Dress(quorinBucketSA);
    co_await C_Hide();

    co_await player->skeletonAnimation->Play(2, "take_bucket");
    co_await NextFrame();
    player->skeletonAnimation->Empty(2, 0.2f);
    player->UnFreez();
    puzzleGO->SetActive(false);
}

Routine BucketsPuzzleWall::C_AlphaChange(Ref<Image> image, float endAlpha, float seconds) {
    // Without the leading colons the name would be looked up among the class's own overloads, not
    // the free function.
    return ::C_AlphaChange(image, endAlpha, seconds, Easing::OutQuart);
}
