/*
 * Drives the LVL7 water works by shooting jets at a walking robot and by answering the quiz that
 * repairs the hole. The jet tests share the hole's state counter: a hit moves it on, and the
 * robot's current animation shows where it stands. Late states play a three-part code, which must
 * equal the one the door puzzle expects. The quiz tests call the puzzle's own methods, but tap the
 * real close button to see whether it is blocked.
 */
#include "Scripts/LVLs/LVL7/CoubsPuzzleLVL7.h"
#include "Scripts/LVLs/LVL7/DoorPuzzleLVL7.h"
#include "Tests/Scripts/Level.h"

namespace {

class WaterWorks : public Level {
protected:
    WaterWorks() {
        Launch("LVL7");
        PlayUntilHeroRests();
        hole = Scenes::Find<WaterHoleLVL7>();
        quiz = Scenes::Find<CoubsPuzzleLVL7>();
    }

    /// Returns just after the jet has landed.
    void Shoot() {
        // Marking the hole as repaired stands in for solving the quiz, which would otherwise have
        // to come before the jet.
        hole->isRepaired = true;
        hole->StartAction();
        Play(2.6f);
    }
    void ShootAsTheRobotPasses(float x) {
        const Node& robot = *hole->botSA->node;
        // Waits until the robot is mirrored (negative x scale) and within 0.3 of x. The limit of
        // 600 steps of 0.1 seconds ends the search after a minute, and the shot is fired even
        // then.
        for (int i = 0; i < 600 && (robot.LocalScale().x > 0 || std::abs(robot.Position().x - x) > 0.3f); ++i)
            Play(0.1f);
        Shoot();
    }
    std::string RobotPlays() const { return hole->botSA->Current(0).Name(); }
    void ExpectTheCodeFromItsStart() {
        ASSERT_TRUE(PlayUntil([&] { return RobotPlays().starts_with("len"); }));
        // Starting 0.3 seconds into the first animation and then stepping by whole durations keeps
        // the samples away from the changeovers. Five samples read code places 0, 1, 2, 0, 1, so
        // the repeat is covered too.
        Play(0.3f);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(RobotPlays(), hole->lenAnims[hole->winIndex[i % 3]]);
            Play(hole->botSA->Current(0).Duration());
        }
    }

    Ref<WaterHoleLVL7> hole;
    Ref<CoubsPuzzleLVL7> quiz;
};

TEST_F(WaterWorks, EachJetTakesTheRobotOneStateOn) {
    ShootAsTheRobotPasses(4);
    EXPECT_TRUE(AchievementsManager::Instance->isReceived(3));
    EXPECT_TRUE(hole->ladderLVL7->available);
    int state = 1;
    for (const char* animation : {"off1", "off2", "off3", "off3", "off3", "off3", "bonus", "off3"}) {
        EXPECT_EQ(RobotPlays(), animation);
        EXPECT_EQ(hole->state, state);
        Play(3);
        // The comparison uses the state before the increment: at 6 the bonus must still be locked,
        // at 7 it opens, and it stays open at 8.
        EXPECT_EQ(hole->bonusT->Get<Bonus>()->button->interactable, state++ >= 7);
        Shoot();
    }
    EXPECT_EQ(hole->winIndex, Scenes::Find<DoorPuzzleLVL7>()->winIndex);
    ExpectTheCodeFromItsStart();
}

TEST_F(WaterWorks, AMissForfeitsTheAchievementAndATakenBonusIsSkipped) {
    ShootAsTheRobotPasses(-8);
    EXPECT_FALSE(hole->ladderLVL7->available);
    ShootAsTheRobotPasses(4);
    EXPECT_EQ(hole->state, 1);
    EXPECT_FALSE(AchievementsManager::Instance->isReceived(3));

    // With the bonus in place, a shot at state 5 leads to 6, as the test above shows. With its
    // node switched off, the same shot must end at 7.
    hole->bonusT->SetActive(false);
    hole->state = 5;
    Shoot();
    Play(3);
    EXPECT_EQ(hole->state, 7);
}

TEST_F(WaterWorks, TwoQuickJetsLeaveOneCodeDisplay) {
    ShootAsTheRobotPasses(4);
    hole->state = 2;
    // The second jet starts half a second after this one, well before the 2.6 seconds a jet takes
    // to land. If both started a display, the code would not be read in step.
    hole->StartAction();
    Play(0.5f);
    Shoot();
    ExpectTheCodeFromItsStart();
}

TEST_F(WaterWorks, EveryQuestionHasExactlyOneRightRow) {
    for (int question = 0; question < 500; ++question) {
        quiz->GenNewQuestion();
        for (int row = 0; row < 3; ++row) {
            int differences = 0;
            for (int i = 0; i < 4; ++i) {
                // A cube's place in the question sprites is also the place of its counterpart in
                // the answer sprites. A wrong row must differ in exactly one of its four cubes, so
                // a row with two differences fails as well.
                const auto cube =
                    std::ranges::find(quiz->questionSpriteArray, quiz->trueQuestionImagesArray[i]->sprite);
                const Sprite wanted = quiz->answerSpriteArray[cube - quiz->questionSpriteArray.begin()];
                differences += quiz->answersImagesArray[row][i]->sprite != wanted;
            }
            ASSERT_EQ(differences, row == quiz->winIndex ? 0 : 1);
        }
    }
}

TEST_F(WaterWorks, TheQuizCannotBeClosedDuringAVerdict) {
    quiz->ActivePuzzle();
    Play(1.5f);
    // Adding one modulo 3 gives a wrong row for each winning index, for example 2 becomes 0. The
    // tap on the close button then falls into the verdict and must leave the quiz open at full
    // alpha.
    quiz->AnswerButtonClick((quiz->winIndex + 1) % 3);
    Tap(quiz->closeButton->node->Position());
    Play(2);
    ASSERT_TRUE(quiz->puzzleGO->Active());
    EXPECT_EQ(quiz->gameCG->alpha, 1);

    quiz->AnswerButtonClick(quiz->winIndex);
    Tap(quiz->closeButton->node->Position());
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_TRUE(hole->isRepaired);
}

TEST_F(WaterWorks, TheBonusOnTheHookIsLostOnceItBurns) {
    const Ref<Button> button = The<Button>("Scrap");
    EXPECT_TRUE(button->interactable);
    Play(20);
    EXPECT_FALSE(button->interactable);
}

}  // namespace
