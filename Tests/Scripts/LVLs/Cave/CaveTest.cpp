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

    void GoToBench() {
        lantern->puzzleTrigger->SetActive(true);
        lantern->puzzleTrigger->Get<ActionObject>()->StartAction();
    }
    void OpenLantern() {
        GoToBench();
        ASSERT_TRUE(PlayUntil([&] { return lantern->IsOpen(); }));
    }

    Ref<Piece> Sound(int index) const {
        for (Piece* piece : lantern->node->GetAllInChildren<Piece>()) {
            if (piece->elementindex == index && !piece->isBroken) return piece;
        }
        return {};
    }
    void Drop(Piece* piece, Vec2 place) {
        piece->OnBeginDrag({});
        piece->node->SetLocalPosition(place);
        piece->OnEndDrag({});
        PlayUntil([&] { return !piece->IsMoving(); });
    }
    void Unstack() {
        for (int i = lantern->elementList.Count(); i > 0; --i) Drop(lantern->elementList.back(), {900, -300});
    }

    Ref<FigurePuzzleCave> quiz;
    Ref<LanternPuzzleCave> lantern;
};

TEST_F(Cave, OneMothMatchesAndEachOtherDiffersInOneCell) {
    for (int deal = 0; deal < 200; ++deal) {
        quiz->GenPuzzle();
        for (int i = 0; i < 3; ++i) {
            int differences = 0;
            for (int cell = 0; cell < 8; ++cell)
                differences += quiz->answerArray[i].imageArray[cell]->color != quiz->questionImageArray[cell]->color;
            ASSERT_EQ(differences, i == quiz->winIndex ? 0 : 1);
        }
    }
}

TEST_F(Cave, TheHeroIsFrozenAsSoonAsTheBenchTakesOver) {
    GoToBench();
    EXPECT_TRUE(player->isFreezed);
}

TEST_F(Cave, PiecesStackInOrderAndOtherwiseRestInView) {
    OpenLantern();
    Unstack();
    const auto slot = [&](int index) { return Sound(index)->defLocalPos; };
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
        EXPECT_LT(Distance(Sound(move.piece)->node->LocalPosition(), move.rests), 0.1f) << &move - moves;
        EXPECT_EQ(lantern->elementList.Count(), move.stacked) << &move - moves;
    }
}

TEST_F(Cave, OnlySoundPiecesWinAndClosingCannotSpoilIt) {
    OpenLantern();
    const Ref<Piece> top = lantern->elementList.back();
    Drop(top, top->defLocalPos);
    EXPECT_FALSE(lantern->isWin);

    Unstack();
    for (int i = 0; i < 5; ++i) Drop(Sound(i), Sound(i)->defLocalPos);
    Sound(5)->OnBeginDrag({});
    lantern->Close();
    EXPECT_TRUE(lantern->IsOpen());
    Drop(Sound(5), Sound(5)->defLocalPos);
    lantern->Close();
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_EQ(player->skeletonAnimation, lantern->lanternPlayerSA);
    for (const auto& firefly : lantern->catchFireflyTriggerArray) EXPECT_FALSE(firefly->isBrokenLantern);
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
    for (const int caught : {0, 1}) {
        firefly->StartAction();
        ASSERT_TRUE(PlayUntilHeroRests());
        EXPECT_EQ(firefly->lanternFireflysPuzzleTrigger->fireflyCount, caught);
        EXPECT_EQ(zone->node->Active(), caught == 0);
        firefly->FixLantern();
    }
}

}  // namespace
