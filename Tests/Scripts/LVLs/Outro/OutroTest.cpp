/*
 * Lets the closing cutscene run and taps its close button twice. The early tap must do nothing,
 * while the one after achievement 7 has arrived must start a load and reset the stored level.
 */
#include "Scripts/LVLs/Outro/CutsceneO.h"
#include "Tests/Scripts/Level.h"

using OutroTest = Level;

TEST_F(OutroTest, CanBeLeftOnlyAfterTheDeparture) {
    Launch("Outro");
    const Ref<CutsceneO> cutscene = The<CutsceneO>("Cutscene");
    Play(5);
    Tap(cutscene->CloseButton->node->Position());
    EXPECT_FALSE(GameManager::Instance->IsLoading());
    EXPECT_FALSE(AchievementsManager::Instance->isReceived(7));

    ASSERT_TRUE(PlayUntil([] { return AchievementsManager::Instance->isReceived(7); }));
    Play(6.5f);
    EXPECT_EQ(cutscene->pressImage->Alpha(), 0) << "the hint waits while the player may still be watching";
    Play(4.5f);
    EXPECT_GT(cutscene->pressImage->Alpha(), 0.9f) << "then it asks for the tap";

    Tap(cutscene->CloseButton->node->Position());
    EXPECT_TRUE(GameManager::Instance->IsLoading());
    // The fallback of 1 differs from the expected 0, so a key that was never written fails here.
    EXPECT_EQ(Preferences::GetInt("LastLvl", 1), 0);
    Play(0.6f);
    EXPECT_EQ(cutscene->pressImage->Alpha(), 0) << "and fades out once it is answered";
}
