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
    Tap(cutscene->CloseButton->node->Position());
    EXPECT_EQ(cutscene->pressImage->Alpha(), 0);
    EXPECT_TRUE(GameManager::Instance->IsLoading());
    EXPECT_EQ(Preferences::GetInt("LastLvl", 1), 0);
}
