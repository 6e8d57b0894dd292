/*
 * Plays animations on two fixture rigs and checks where bones end up, which events are heard and
 * what colour is drawn. SetUp builds a camera, a puppet and an inactive cart, and joins the events
 * of both rigs in one string. Bone places are compared in picture coordinates with y downwards,
 * and drawing is tested by the colour of single captured pixels. Tests that need a pose at once
 * set the mix to 0, since a fade would still hold part of the earlier pose.
 */
#include <unistd.h>

#include <fstream>

#include "Engine/Render/Display.h"
#include "Tests/Support/Stage.h"

namespace {

// The outcome stays empty until the wait ends, so a wait that hangs differs from both true and
// false. The pointer must outlive the routine.
Routine Await(TrackEntry entry, std::optional<bool>* outcome) {
    *outcome = co_await entry;
}

class SkeletonTest : public Stage {
protected:
    void SetUp() override {
        Build("{Eye: {Camera: {}}, Puppet: {rig: puppet}, Cart: {rig: cart, active: false}}");
        puppet = At("Puppet")->Get<Skeleton>();
        cart = At("Cart")->Get<Skeleton>();
        eye = At("Eye")->Get<Camera>();
        for (const Ref<Skeleton> skeleton : {puppet, cart}) {
            // The camera owns the listeners, so they stay when a puppet or cart goes.
            skeleton->onEvent.Add(eye, [this](const TrackEntry&, const std::string& name) { heard += name + " "; });
        }
        Frames();
    }

    /// In picture coordinates.
    static Vec2 Place(Ref<Skeleton> skeleton, std::string_view bone) {
        return skeleton->BoneToWorld(bone).origin * Vec2(kPictureUnits, -kPictureUnits);
    }

    Ref<Skeleton> puppet;
    Ref<Skeleton> cart;
    Ref<Camera> eye;
    std::string heard;
};

// Allows half a picture unit. The place is evaluated again for the message when the check fails,
// so it should have no side effects.
#define EXPECT_AT(place, x, y) EXPECT_LT(Distance(place, Vec2(x, y)), 0.5f) << (place)[0] << " " << (place)[1]

TEST_F(SkeletonTest, ChannelsPlaceBones) {
    // A length of 200 bent into a quarter circle satisfies radius * pi / 2 = 200, so the radius is
    // about 127 and the tip lies one radius across and one up.
    constexpr float kArcRadius = 200 / (kPi / 2);
    const struct {
        const char *animation, *bone;
        Vec2 place;
    } cases[] = {
        {"left", "crown", {100, 0}},
        {"lean", "crown", {200, 0}},
        {"pin", "crown", {50, -50}},
        {"curl", "crown", {kArcRadius, -kArcRadius}},
        {"grab", "hand", {100, -80}},
        {"grab", "forearm", {180, -140}},
        {"grab-flipped", "forearm", {20, -140}},
        {"stretch", "hand", {300, -200}},
    };
    for (const auto& [animation, bone, place] : cases) {
        puppet->Play(0, animation).SetMix(0);
        // No frame passes after Play: asking for a bone must already give the new pose.
        EXPECT_AT(Place(puppet, bone), place.x, place.y) << " in " << animation;
    }
    // Still the pose of the last case. The difference of angles lets 359.99 count as almost 0.
    EXPECT_NEAR(DeltaAngle(0, puppet->BoneToWorld("hand").Angle()), 0, 0.01f);
}

TEST_F(SkeletonTest, SmoothKeysNeverOvershootAndLoopWithoutAHalt) {
    puppet->Play(0, "stairs").SetMix(0);
    for (float before = 0; !puppet->Current(0).IsComplete(); Frames()) {
        const float now = Place(puppet, "trunk").x;
        // Each reading may fall behind the last by no more than 0.001 and may not pass 100, the
        // top of the stairs.
        EXPECT_TRUE(now > before - 0.001f && now < 100.001f) << now;
        before = now;
    }
    puppet->Loop(0, "sway");
    Play(2);
    Frames();
    // At 60 frames a second this asks for more than 2.5 units just after two seconds of looping,
    // which a pause at the seam would not reach.
    EXPECT_GT(Place(puppet, "trunk").x, 150 * frameSeconds);
}

TEST_F(SkeletonTest, HigherTracksOverrideOnlyWhatTheyKeyAndNoFadePops) {
    Vec2 before = Place(puppet, "trunk");
    // The last place is kept between calls, so the frame in which a new animation takes over is
    // held to the same limit of 30 units.
    const auto glide = [&](int frames) {
        for (; frames > 0; --frames) {
            Frames();
            EXPECT_LT(Distance(std::exchange(before, Place(puppet, "trunk")), Place(puppet, "trunk")), 30);
        }
    };
    puppet->Loop(0, "left");
    glide(4);
    puppet->Play(1, "slide");
    glide(4);
    puppet->Play(1, "lift");
    glide(90);
    // Track 0 alone puts the crown at (100, 0), as the end of this test shows; the lift on track 1
    // adds its own shift without undoing that.
    EXPECT_AT(Place(puppet, "crown"), 200, -100);
    puppet->Empty(1, 0.2f);
    // The fade of 0.2 seconds takes 12 frames at 60 a second, so 15 see it finished.
    glide(15);
    EXPECT_AT(Place(puppet, "crown"), 100, 0);
}

TEST_F(SkeletonTest, EventsComeOnceEachAndInOrderAtAnyFrameLength) {
    At("Cart")->SetActive(true);
    for (const int frames : {1, 7, 240}) {
        const auto hear = [&](Ref<Skeleton> skeleton, float seconds) {
            heard.clear();
            // Spreads the same stretch of animation over any number of frames. For 2.7 seconds at
            // 60 frames a second the scale is 162 with one frame and 0.675 with 240.
            skeleton->timeScale = seconds / static_cast<float>(frames) / frameSeconds;
            Frames(frames);
            // Both rigs write to the same string, so this one must fall silent before the other is
            // heard.
            skeleton->ClearTracks();
            return heard;
        };
        puppet->Play(0, "slide");
        puppet->Queue(0, "slide", true);
        // One frame that covers several rounds must report every event of each round, in the same
        // order as many short frames do.
        EXPECT_EQ(hear(puppet, 2.7f), "Begin Middle End Begin Middle End Begin Middle ");
        cart->Loop(0, "ride");
        EXPECT_EQ(hear(cart, 2.55f), "Begin Bell Middle End Begin Middle Begin ");
    }
}

TEST_F(SkeletonTest, AWaitTellsHowItEndedAndNeverHangs) {
    // Only an animation that reaches its end counts as completed; being replaced, emptied,
    // switched off or destroyed does not. The destroying case must stay last, because the others
    // still need the puppet.
    const struct {
        std::function<void()> happen;
        bool completed;
    } cases[] = {
        {[&] { Play(1); }, true},
        {[&] { puppet->Play(0, "lift"); }, false},
        {[&] { puppet->Queue(0, "lift", false, 0.2f), Play(0.2f); }, false},
        {[&] { puppet->EmptyAll(1); }, false},
        {[&] { puppet->node->SetActive(false); }, false},
        {[&] { puppet->node->Destroy(); }, false},
    };
    for (const auto& [happen, completed] : cases) {
        // Undoes the case that switched the puppet off.
        puppet->node->SetActive(true);
        const TrackEntry entry = puppet->Loop(0, "slide");
        int completions = 0;
        entry.OnComplete(eye, [&] { ++completions; });
        std::optional<bool> outcome;
        // The routine runs on the camera; on the puppet it would end with the node instead of
        // reporting an outcome.
        eye->StartRoutine(Await(entry, &outcome));
        Frames(2);
        EXPECT_EQ(Skeleton::Awaited(), List<TrackEntry>{entry});
        happen();
        Frames(2);
        EXPECT_EQ(outcome, completed);
        // The flag counts as 1 or 0: one call for a finished round and none for a broken one.
        EXPECT_EQ(completions, completed);
    }
}

TEST_F(SkeletonTest, ADelayAfterAFinishedAnimationCountsFromNow) {
    puppet->Play(0, "slide");
    Play(3);
    // Counted from the end of slide, this delay would be over already. Counted from now, 0.9
    // seconds still show slide and 1.1 show lift.
    puppet->Queue(0, "lift", true, 1);
    Play(0.9f);
    EXPECT_EQ(puppet->Current(0).Name(), "slide");
    Play(0.2f);
    EXPECT_EQ(puppet->Current(0).Name(), "lift");
}

TEST_F(SkeletonTest, AMountedRigIsCuedInItsOwnPictureAndFollowed) {
    const Ref<BoneFollower> follower = Node::Create("Glove")->Add<BoneFollower>();
    follower->skeleton = cart;
    follower->bone = "rider/hand";
    const TrackEntry ride = cart->Play(0, "ride");
    Play(1);
    // The cart is still inactive, so its animation has not advanced.
    EXPECT_EQ(ride.Time(), 0);

    At("Cart")->SetActive(true);
    At("Cart")->SetPosition({0, 0});
    Frames();
    // The follower's node is in world units, so y is up here, unlike in Place.
    EXPECT_AT(follower->node->Position() * kPictureUnits, -100, 180);

    cart->Play(0, "haunt");
    EXPECT_AT(Place(cart, "ghost"), 500, 0) << ": what comes into view does not slide in";
}

TEST_F(SkeletonTest, AMountMovedForwardOrBackPassesWhatStandsNextToItAsAWhole) {
    At("Cart")->SetActive(true);
    At("Cart")->SetPosition({3, -2});
    // Reads one pixel just above the cart's origin: yellow while the mount is behind the cart, red
    // once it has passed in front.
    const auto bed = [&] { return Display::Capture().At(eye->WorldToScreen({3, -1.9f})); };
    cart->Play(0, "hide").SetMix(0);
    Frames();
    EXPECT_EQ(bed(), (Color{1, 1, 0}));
    cart->Play(0, "peep").SetMix(0);
    Frames();
    EXPECT_EQ(bed(), (Color{1, 0, 0})) << "its first slot passes the cart too, not only its last";
    cart->Play(0, "duck").SetMix(0);
    Frames();
    EXPECT_EQ(bed(), (Color{1, 1, 0})) << "moved back, its last slot goes behind the cart too";
}

TEST_F(SkeletonTest, SkinsAndAttachmentsChooseWhatIsDrawn) {
    const auto badge = [&] { return Display::Capture().At(eye->WorldToScreen({-1, 1})); };
    EXPECT_EQ(badge(), (Color{0, 1, 0}));
    puppet->SetSkin("white");
    EXPECT_EQ(badge(), Color::White());
    puppet->SetAttachment("number/1", "number/3");
    EXPECT_EQ(badge(), (Color{0, 0, 1}));
    puppet->SetSkin("bare");
    // Drops the number/3 put in by hand. The bare skin has nothing for this place, so the camera's
    // background shows.
    puppet->SetSlotsToSetupPose();
    EXPECT_EQ(badge(), eye->background);
}

TEST_F(SkeletonTest, UnknownNamesAreLoggedAndChangeNothing) {
    const TrackEntry playing = puppet->Loop(0, "slide");
    // The entry handed back counts as complete, so code that waits for it goes on.
    EXPECT_TRUE(puppet->Play(0, "somersault").IsComplete());
    puppet->SetSkin("tartan");
    puppet->SetAttachment("pocket", "");
    EXPECT_EQ(puppet->Current(0), playing);
    EXPECT_TRUE(MatchesPattern("*somersault*tartan*pocket*", TakeErrors()));
}

TEST_F(SkeletonTest, MistakesInARigNameTheirLine) {
    const std::filesystem::path root = Content::Root();
    const std::filesystem::path scratch = Concat(testing::TempDir(), "rigs", getpid());
    std::filesystem::create_directories(scratch / "Fixtures/Rigs");
    Content::SetFolders(scratch, Content::Cooked());
    // The first rows make circles: a rig that extends or mounts itself, bones that are each
    // other's parent, animations that copy each other. Further down, a key at .5 follows one at 1,
    // and an event at 2 lies beyond a length of 1.
    const char* mistakes[] = {
        "extends: SELF",
        "mounts: {me: {rig: SELF}}",
        "bones: {A: {parent: B}, B: {parent: A}}",
        "slots: {badge: [medal]}",
        "animations: {a: {like: b}, b: {like: a}}",
        "animations: {a: {tail.rotate: 1}}",
        "animations: {a: {trunk.rotate: {1: 0, .5: 9}}}",
        "animations: {a: {trunk.rotate: {1: 9 sideways}}}",
        "animations: {a: {trunk.reach: 1 1}}",
        "animations: {a: {trunk.play: a}}",
        "animations: {a: {length: 1, events: {2: Late}}}",
    };
    for (int count = 0; std::string mistake : mistakes) {
        const std::string name = Concat("broken", ++count);
        if (const size_t self = mistake.find("SELF"); self != std::string::npos) mistake.replace(self, 4, name);
        std::ofstream(scratch / "Fixtures/Rigs" / (name + ".yaml")) << "art: puppet#puppet\n" << mistake;
        try {
            Rig::Follow(Data::Parse(name, "Fixtures/scene.yaml"));
            ADD_FAILURE() << mistake;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("Fixtures/Rigs/" + name + ".yaml:2:")) << error.what();
        }
    }
    // The folders are shared by the whole process, so later tests need them back before the
    // scratch folder goes.
    Content::SetFolders(root, Content::Cooked());
    std::filesystem::remove_all(scratch);
}

}  // namespace
