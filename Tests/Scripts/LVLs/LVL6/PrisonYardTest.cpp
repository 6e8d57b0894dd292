/*
 * Plays the LVL6 yard through its door and crane, from the skipped arrival to the closing of the
 * crane controls. The fixture leaves the hero at rest, and the helpers walk him to an object and
 * wait until its action has frozen him. From there the tests either wait for the key to be offered
 * at the door or work the crane buttons directly. The two halves meet in the crane's key flag,
 * which a successful snatch sets and Board writes by hand to skip the door.
 */
#include "Scripts/LVLs/LVL6/CraneLVL6.h"
#include "Scripts/LVLs/LVL6/DoorLVL6.h"
#include "Tests/Scripts/Level.h"

namespace {

class PrisonYard : public Level {
protected:
    PrisonYard() {
        Launch("LVL6");
        Play(2);
        Tap("Skip");
        PlayUntilHeroRests();
        door = Scenes::Find<DoorLVL6>();
        crane = Scenes::Find<CraneLVL6>();
        controls = crane->cranePuzzle;
    }

    // The path carries the object along, so its action begins on arrival. Returning at the freeze
    // lets a test look at the action while it is still running.
    void Use(const Ref<ActionObject>& object) {
        player->NewPath(object->targetTransform->Position(), object.Get());
        PlayUntil([&] { return player->isFreezed; });
    }
    // Waiting ends on whichever comes first, the key's collider or the hero's release. Asking
    // again whether he is frozen tells the two apart, so a door visit that ends without an offer
    // gives false.
    bool KeyIsOffered() {
        return PlayUntil([&] { return door->keyBeeTriggerCollider->Enabled() || !player->isFreezed; }) &&
               player->isFreezed;
    }
    void Board(bool withKey) {
        crane->key = withKey;
        Use(crane);
        PlayUntil([&] { return controls->node->ActiveInHierarchy(); });
    }

    Ref<DoorLVL6> door;
    Ref<CraneLVL6> crane;
    Ref<CranePuzzleLVL6> controls;
};

TEST_F(PrisonYard, SkippingTheArrivalPutsTheRealHeroInHisDoublesPlace) {
    EXPECT_TRUE(player->node->GetInChildren<Skeleton>()->node->ActiveInHierarchy());
    EXPECT_FALSE(Scenes::FindNode("Prisoners"));
}

TEST_F(PrisonYard, AMissedKeyIsOfferedAgainAndATakenOneIsNot) {
    const Ref<Node> hint = door->tapRhythm->node;
    Use(door);
    ASSERT_TRUE(KeyIsOffered());
    Play(.5f);
    EXPECT_EQ(hint->Get<Skeleton>()->Alpha(), 1) << "a finger taps on the key while the bee can reach it";
    for (const SpriteRenderer* pip : hint->GetAllInChildren<SpriteRenderer>()) {
        EXPECT_FALSE(pip->node->ActiveInHierarchy()) << "one tap wants no tally";
    }
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_FALSE(door->keyBeeTriggerCollider->Enabled());
    EXPECT_FALSE(hint->ActiveInHierarchy());

    Use(door);
    ASSERT_TRUE(KeyIsOffered());
    // The snatch comes 2.3 seconds into the offer, so the key must stay within reach at least that
    // long.
    Play(2.3f);
    Tap("Snatch");
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_TRUE(crane->key);
    EXPECT_FALSE(hint->ActiveInHierarchy());

    Use(door);
    EXPECT_FALSE(KeyIsOffered());
}

TEST_F(PrisonYard, WithoutTheKeyNothingMovesAndTheBeeGetsOutEvenAfterTheOverlayHasGone) {
    Board(false);
    controls->RButton();
    Play(1);
    EXPECT_FLOAT_EQ(controls->craneT->Position().x, controls->minX);

    // With this animation sped up a hundredfold, the hero is free while the bee is still held. Her
    // release must then come within two seconds, though the overlay has closed.
    controls->craneSA->timeScale = 100;
    controls->CloseButtonClick();
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_TRUE(bee->isFreezed);
    EXPECT_TRUE(PlayUntil([&] { return !bee->isFreezed; }, 2));
}

TEST_F(PrisonYard, TheHookTakesTheCapAtBothEndsAndCarriesItOnAShorterRope) {
    Board(true);
    EXPECT_TRUE(controls->cranAS->IsPlaying()) << "the key must be in before the controls open";
    EXPECT_FALSE(controls->bonusButton->interactable);

    const Vec2 onPipe = controls->capT->Position();
    controls->RButton();
    controls->BButton();
    // After 11 seconds the cap must lie in the hole, which also unlocks the bonus. Two seconds
    // later the hook must have lifted it out again, so the flag is read at both moments.
    Play(11);
    EXPECT_TRUE(controls->pipeHole->cap);
    EXPECT_TRUE(controls->bonusButton->interactable);
    Play(2);
    EXPECT_FALSE(controls->pipeHole->cap);
    EXPECT_FLOAT_EQ(controls->ropeT->LocalScale().x, 1.2f);
    EXPECT_GT(controls->capT->Position().y, onPipe.y + 1);

    controls->LButton();
    Play(1);
    // One second to the left moves the hanging cap by about one unit, which shows that it travels
    // with the hook.
    EXPECT_NEAR(controls->capT->Position().x, onPipe.x - 1, 0.05f);
}

TEST_F(PrisonYard, ClosingLetsGoOfAHeldButton) {
    Board(true);
    // Nothing in the test lets go of this button, so closing has to end the press.
    controls->RButton();
    Play(1);
    controls->CloseButtonClick();
    ASSERT_TRUE(PlayUntilHeroRests());
    EXPECT_NEAR(player->node->Position().x, controls->posTriggerT->Position().x, 0.01f);
}

}  // namespace
