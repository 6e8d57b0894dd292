/*
 * Runs the Cave scene through its chain of puzzles: the moth quiz that gives a lantern, the bench
 * where the lantern is rebuilt from pieces, the fireflies caught with it, and the pairs that open
 * the exit. Each test starts from a fresh launch and jumps to its own stage, by switching on a
 * trigger or giving the hero the lantern skeleton, instead of playing the stages before it. Drags
 * are sent as direct handler calls, followed by a wait for movement to end.
 */
#include "Scripts/LVLs/Cave/FigurePuzzleCave.h"
#include "Scripts/LVLs/Cave/Puzzle/LanternPuzzleCave.h"
#include "Tests/Scripts/Level.h"

namespace {

class Cave : public Level {
protected:
    using Piece = ElementLanternPuzzleCave;

    Cave() {
        Launch("Cave");
        Play(1);
        PlayUntilHeroRests();
        quiz = Scenes::Find<FigurePuzzleCave>();
        lantern = Scenes::Find<LanternPuzzleCave>();
    }

    // Starts the action without waiting, so that a test can look at the hero in the same moment.
    // OpenLantern adds the wait.
    void GoToBench() {
        lantern->puzzleTrigger->SetActive(true);
        lantern->puzzleTrigger->Get<ActionObject>()->StartAction();
    }
    void OpenLantern() {
        GoToBench();
        ASSERT_TRUE(PlayUntil([&] { return lantern->IsOpen(); }));
    }

    // A sound and a broken piece can share an index, so both are checked. The result is empty if
    // no sound piece has that index.
    Ref<Piece> Sound(int index) const {
        for (Piece* piece : lantern->node->GetAllInChildren<Piece>()) {
            if (piece->elementindex == index && !piece->isBroken) return piece;
        }
        return {};
    }
    // Carries out a whole drag in local coordinates and waits until the piece has come to rest, so
    // its position can be read right after.
    void Drop(Piece* piece, Vec2 place) {
        piece->OnBeginDrag({});
        piece->node->SetLocalPosition(place);
        piece->OnEndDrag({});
        PlayUntil([&] { return !piece->IsMoving(); });
    }
    void Unstack() {
        // The count is read once at the start, because each drop takes the last piece off the list
        // and shortens it.
        for (int i = lantern->elementList.Count(); i > 0; --i) Drop(lantern->elementList.back(), {900, -300});
    }

    Ref<FigurePuzzleCave> quiz;
    Ref<LanternPuzzleCave> lantern;
};

TEST_F(Cave, OneMothMatchesAndEachOtherDiffersInOneCell) {
    // Each call deals a new puzzle, so many deals are tried instead of one.
    for (int deal = 0; deal < 200; ++deal) {
        quiz->GenPuzzle();
        for (int i = 0; i < 3; ++i) {
            int differences = 0;
            for (int cell = 0; cell < 8; ++cell) {
                const Image &asked = *quiz->questionImageArray[cell], &offered = *quiz->answerArray[i].imageArray[cell];
                differences += offered.color != asked.color;
                // Colour and sprite must agree or differ together, so the odd cell can be told by
                // its marking alone.
                ASSERT_EQ(offered.sprite == asked.sprite, offered.color == asked.color) << "the marking tells it too";
            }
            ASSERT_EQ(differences, i == quiz->winIndex ? 0 : 1);
        }
    }
}

TEST_F(Cave, TheQuizTakesNoTapsUnseenAndItsPrizeLeavesHimIdling) {
    const Ref<Node> winner = quiz->answerArray[quiz->winIndex].canvasGroup->node;
    // Casts at the place of the winning answer on the screen. Nothing may be hit there before the
    // quiz is open, even with the hero standing at the talk.
    const auto isHit = [&] { return !Graphic::RaycastAll(Camera::Main()->WorldToScreen(winner->Position())).empty(); };
    player->node->SetPosition(At("Talk")->Position());
    Play(3);
    EXPECT_FALSE(isHit());

    The<ActionObject>("Talk")->StartAction();
    ASSERT_TRUE(PlayUntil([&] { return CanvasGroup::AllowsInteraction(*winner); }, 20));
    EXPECT_TRUE(isHit());
    Tap(winner->Position());
    ASSERT_TRUE(PlayUntilHeroRests());
    Play(1);
    EXPECT_EQ(player->skeletonAnimation, quiz->lanternPlayerSA);
    EXPECT_EQ(quiz->lanternPlayerSA->Current(0).Name(), "idle1");
    EXPECT_TRUE(quiz->LanternPuzzleTriggerGO->Active());
}

TEST_F(Cave, TheHeroIsFrozenAsSoonAsTheBenchTakesOver) {
    // No frame is played after this, so the freeze has to come from the action itself.
    GoToBench();
    EXPECT_TRUE(player->isFreezed);
}

TEST_F(Cave, PiecesStackInOrderAndOtherwiseRestInView) {
    OpenLantern();
    Unstack();
    const auto slot = [&](int index) { return Sound(index)->defLocalPos; };
    // The rows share one stack, so their order matters. Piece 5 is sent away from an empty stack,
    // and piece 2 while piece 1 is missing. Piece 0 stays loose 301 units from its slot but snaps
    // in from 299. Lifting piece 1 off again brings the count back to 1.
    const struct {
        int piece;
        Vec2 dropped, rests;
        int stacked;
    } moves[]{
        {5, slot(5), {0, -200}, 0},
        {0, slot(0) + Vec2(301, 0), slot(0) + Vec2(301, 0), 0},
        {0, slot(0) + Vec2(299, 0), slot(0), 1},
        {2, slot(2), {0, -200}, 1},
        {1, slot(1), slot(1), 2},
        {1, {1500, 50}, {1200, -200}, 1},
        {3, {1500, -50}, {1500, -50}, 1},
        {3, {-2500, -1400}, {-1760, -620}, 1},
    };
    for (const auto& move : moves) {
        Drop(Sound(move.piece), move.dropped);
        // Loose pieces must end in view: (-2500, -1400) is brought back to (-1760, -620), and
        // (1500, 50) to (1200, -200), while (1500, -50) may stay.
        EXPECT_LT(Distance(Sound(move.piece)->node->LocalPosition(), move.rests), 0.1f) << &move - moves;
        EXPECT_EQ(lantern->elementList.Count(), move.stacked) << &move - moves;
    }
}

TEST_F(Cave, OnlySoundPiecesWinAndClosingCannotSpoilIt) {
    OpenLantern();
    const Ref<Piece> top = lantern->elementList.back();
    // Putting the top piece back completes the pile it came from, which is not made of sound
    // pieces alone, so it must not win.
    Drop(top, top->defLocalPos);
    EXPECT_FALSE(lantern->isWin);

    Unstack();
    for (int i = 0; i < 5; ++i) Drop(Sound(i), Sound(i)->defLocalPos);
    // With the last piece in hand, Close must be refused. Once the piece is dropped the lantern is
    // whole, and the second Close must not cost him the prize.
    Sound(5)->OnBeginDrag({});
    lantern->Close();
    EXPECT_TRUE(lantern->IsOpen());
    Drop(Sound(5), Sound(5)->defLocalPos);
    lantern->Close();
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_EQ(player->skeletonAnimation, lantern->lanternPlayerSA);
    for (const auto& firefly : lantern->catchFireflyTriggerArray) EXPECT_FALSE(firefly->isBrokenLantern);
}

TEST_F(Cave, AFingerLeftOnAPieceAsTheBenchClosesNeitherLiftsNorSwellsIt) {
    OpenLantern();
    const Ref<Piece> top = lantern->elementList.back();
    top->OnPointerDown({});
    Play(0.3f);
    lantern->Close();
    // These events arrive after Close. The late drag must not take the piece off the stack, and
    // its size must return to 1.
    top->OnBeginDrag({});
    top->OnPointerUp({});
    Play(0.3f);
    EXPECT_EQ(lantern->elementList.Count(), LanternPuzzleCave::kPieces);
    EXPECT_EQ(top->node->LocalScale(), Vec2(1));
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_TRUE(player->skeletonAnimation->node->Active());
}

TEST_F(Cave, PairsStayOpenAcrossAClosingAndTheFourthOpensTheExit) {
    const auto pairs = Scenes::Find<FireflyPuzzleCave>();
    const auto trigger = Scenes::Find<LanternFireflysPuzzleTriggerCave>();
    player->SkeletonAnimationChange(lantern->lanternPlayerSA);
    for (int caught = 0; caught < 4; ++caught) {
        // Checked before each catch, so the collider may come on only with the fourth.
        EXPECT_FALSE(pairs->triggerCollider->Enabled());
        trigger->GetFirefly();
    }

    const auto open = [&] {
        ASSERT_TRUE(pairs->triggerCollider->Enabled());
        trigger->StartAction();
        ASSERT_TRUE(PlayUntil([&] { return pairs->canvasGroup->interactable; }));
    };
    // Children i and i + 4 are a pair. It tells how many can still be tapped afterwards.
    const auto turn = [&](int child) {
        pairs->fireflysT->Child(child)->GetInChildren<Button>()->onClick();
        EXPECT_FALSE(pairs->canvasGroup->interactable);
        PlayUntil([&] { return pairs->canvasGroup->interactable || pairs->isWin; });
        return std::ranges::count_if(pairs->fireflyArray, [](const auto& each) { return each.button->interactable; });
    };
    open();
    EXPECT_EQ(turn(0), 7);
    // 0 and 1 do not match, so both close again and all eight can be tapped. 1 and 5 then match
    // and stay open, which leaves six.
    EXPECT_EQ(turn(1), 8);
    EXPECT_EQ(turn(1), 7);
    EXPECT_EQ(turn(5), 6);
    EXPECT_EQ(turn(2), 5);

    pairs->CloseButtonClick();
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_FALSE(pairs->exitTrigger->isAvailable);
    open();
    // Firefly 2 was left open alone before the closing. Its partner 6 brings the count from 5 to
    // 4, so even a half pair is kept.
    EXPECT_EQ(turn(6), 4);
    for (const int child : {0, 4, 7, 3}) turn(child);
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_TRUE(pairs->exitTrigger->isAvailable);
    EXPECT_EQ(pairs->lanternLightSR->color.a, 1);
    EXPECT_FALSE(pairs->triggerCollider->Enabled());
}

TEST_F(Cave, AFireflyNeedsTheLanternAndIsCaughtOnlyByAWholeOne) {
    const auto firefly = quiz->catchFireflyTriggerArray[0];
    const Ref<Collider> zone = firefly->node->Parent()->Get<Collider>();
    zone->node->SetActive(true);
    Play(10);
    EXPECT_FALSE(zone->Enabled());

    player->SkeletonAnimationChange(quiz->lanternPlayerSA);
    firefly->ActivationTrigger();
    ASSERT_TRUE(PlayUntil([&] { return zone->Enabled(); }));
    // The first try is made with the broken lantern: nothing is caught and the zone stays. The
    // repair at the end of the pass lets the second try succeed, and the zone goes away.
    for (const int caught : {0, 1}) {
        firefly->StartAction();
        ASSERT_TRUE(PlayUntilHeroRests());
        EXPECT_EQ(firefly->lanternFireflysPuzzleTrigger->fireflyCount, caught);
        EXPECT_EQ(zone->node->Active(), caught == 0);
        firefly->FixLantern();
    }
}

}  // namespace
