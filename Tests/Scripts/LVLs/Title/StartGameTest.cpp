/*
 * Checks which scene the title's button loads for a stored LastLvl. A number from 1 to the scene
 * before the last is kept, and zero, negative or larger ones fall back to 1.
 */
#include "Scripts/LVLs/Menu/StartGame.h"
#include "Tests/Scripts/Level.h"

namespace {

using StartGameTest = Level;

TEST_F(StartGameTest, GoesOnFromAnyLevelAndFromNothingElse) {
    const int ending = Scenes::All().Count() - 1;
    const int lastLevel = std::max(1, ending - 1);
    const std::pair<int, int> storedAndLoaded[] = {{lastLevel, lastLevel}, {0, 1}, {-4, 1}, {ending, 1}, {99, 1}};
    for (const auto& [stored, loaded] : storedAndLoaded) {
        Restart();
        Preferences::SetInt("LastLvl", stored);
        Launch("Title");
        const Ref<Button> button = Scenes::Find<StartGame>()->node->GetInChildren<Button>();
        Tap(button->node->Position());
        // A second tap before the load begins must neither change the target nor log a cancelled
        // load.
        Tap(button->node->Position());
        ASSERT_TRUE(PlayUntil([] { return Scenes::Loading(); }, 3));
        EXPECT_EQ(Scenes::Loading()->buildIndex, loaded) << stored;
        EXPECT_FALSE(Logged("Canceled"));
    }
}

}  // namespace
