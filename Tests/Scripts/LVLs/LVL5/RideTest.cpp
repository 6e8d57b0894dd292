/*
 * Follows one launch of LVL5 by time: a tap after two seconds must change nothing, so loading
 * starts between about 23 and 24.2 seconds.
 */
#include "Tests/Scripts/Level.h"

namespace {

using RideDown = Level;

TEST_F(RideDown, MovesOnAfterItsRunningTimeWhateverIsTapped) {
    Launch("LVL5");
    Play(2);
    Tap(Camera::Main()->node->Position());
    Play(21);
    EXPECT_FALSE(GameManager::Instance->IsLoading());
    Play(1.2f);
    EXPECT_TRUE(GameManager::Instance->IsLoading());
}

}  // namespace
