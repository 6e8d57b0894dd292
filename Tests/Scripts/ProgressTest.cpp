/*
 * Checks what outlasts a scene: the loading of levels with the progress stored for it, the single
 * instances that survive duplicates, and the achievements string. The tests seed Preferences
 * before they build the level, so that its objects start from the stored values, and then read
 * back what was written.
 */
#include "Tests/Scripts/Level.h"

namespace {

using ProgressTest = Level;

TEST_F(ProgressTest, LoadsOneSceneAtATimeBehindTheFade) {
    Preferences::SetInt("OpenLvl", 5);
    BuildLevel();
    const Ref<GameManager> game = GameManager::Instance;

    game->LoadScene(1);
    // Comes while the first load is under way, so it must change neither the scene nor LastLvl.
    game->LoadScene(0);
    EXPECT_TRUE(Logged("Canceled a new call to load the scene"));
    EXPECT_EQ(Preferences::GetInt("LastLvl"), 1);
    // Loading level 1 must not lower the furthest level reached.
    EXPECT_EQ(Preferences::GetInt("OpenLvl"), 5);

    ASSERT_TRUE(PlayUntil([] { return Scenes::Active().buildIndex == 1; }, 1.2f));
    EXPECT_EQ(game->blackCG->alpha, 1);
    EXPECT_TRUE(game->IsLoading());
    ASSERT_TRUE(PlayUntil([&] { return !game->IsLoading(); }, 0.6f));
    EXPECT_FALSE(game->blackCG->node->Active());
}

TEST_F(ProgressTest, RefusesAnIndexOutsideTheListAndStillLoadsAfterwards) {
    Preferences::SetInt("OpenLvl", -1);
    BuildLevel();
    const int count = Scenes::All().Count();
    // The nearest wrong index on either side of the list.
    for (const int index : {-1, count}) {
        GameManager::Instance->LoadScene(index);
        // Taking the errors also clears them; left in place they would fail the test when the
        // stage is torn down.
        EXPECT_NE(TakeErrors(), "");
        EXPECT_FALSE(Preferences::HasKey("LastLvl"));
        EXPECT_EQ(Preferences::GetInt("OpenLvl"), -1);
    }

    GameManager::Instance->LoadScene(count - 1);
    EXPECT_EQ(Preferences::GetInt("LastLvl"), count - 1);
    EXPECT_EQ(Preferences::GetInt("OpenLvl"), count - 1);
}

TEST_F(ProgressTest, TheFirstOfAKindStays) {
    BuildLevel(R"(
SecondBee: {prefab: Shared/bee}
SecondSound:
  AudioMixer: {}
  SoundManager: {audioMixer: ., clickACArray: Shared/click1, showPuzzleAC: Shared/win, hidePuzzleAC: Shared/win})");
    EXPECT_FALSE(At("SecondBee") || At("SecondSound"));
    EXPECT_EQ(bee->node->name, "Bee");
    EXPECT_EQ(SoundManager::Instance->node->name, "SoundManager");
}

TEST_F(ProgressTest, AchievementsAreStoredACharacterEach) {
    // Taking index 2 of "0102" gives 1 at the third place, turns the 2 into 1 and pads to 17
    // characters; 21 characters are cut to 17. An achievement already held leaves even the short
    // "001" as it was.
    const std::pair<const char*, const char*> storedAndAfterTakingTheThird[] = {
        {nullptr, "00100000000000000"},
        {"0102", "01110000000000000"},
        {"000000000000000011111", "00100000000000001"},
        {"001", "001"},
    };
    for (const auto& [stored, expected] : storedAndAfterTakingTheThird) {
        Restart();
        if (stored) Preferences::SetString("Achievements", stored);
        BuildLevel();
        // Must be asked before the taking, which changes the answer.
        const bool isNew = !AchievementsManager::Instance->isReceived(2);
        AchievementsManager::Instance->TakeAchievements(2);
        EXPECT_EQ(Preferences::GetString("Achievements"), expected);
        EXPECT_EQ(LocalGameService::Submitted().Count(), isNew);
    }
}

}  // namespace
