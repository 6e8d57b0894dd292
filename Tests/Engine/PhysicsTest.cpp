/*
 * Runs triggers, collisions, shape queries and moving bodies in small scenes and checks what the
 * nodes report. ContactProbe appends every contact to a string, and Heard hands that string over
 * and empties it, so a check sees only what happened since the last one. Contacts begin during
 * physics steps, so tests let frames pass before they expect an enter.
 */
#include "Tests/Support/Stage.h"

namespace {

/// Writes down what it hears: "+Name" for an enter, "-Name" for an exit and "!Name" for a collision.
class ContactProbe final : public Component {
public:
    // Shared by all probes, so the count can still be read after a scene and its probes are gone.
    static inline int exits = 0;

    std::string heard;
    int stays = 0;
    // Runs inside the callback, which lets a test change the scene while contacts are still being
    // delivered.
    std::function<void()> onEnter;
    std::function<void()> onImpact;

    void OnTriggerEnter(Collider& other) override {
        heard += "+" + other.node->name;
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override {
        heard += "-" + other.node->name;
        ++exits;
    }
    void OnCollisionEnter(const Collision& collision) override {
        heard += "!" + collision.other.node->name;
        if (onImpact) onImpact();
    }
};
COMPONENT(ContactProbe);

class PhysicsTest : public Stage {
protected:
    static Ref<ContactProbe> Probe(std::string_view name) { return At(name)->Get<ContactProbe>(); }
    static std::string Heard(std::string_view name) { return std::exchange(Probe(name)->heard, {}); }

    // Joins the names in the order the query returns them, so a comparison checks the sorting as
    // well as the hits.
    static std::string Under(Vec2 point, const List<std::string>& layers = {}) {
        std::string names;
        for (const Collider* collider : Physics::OverlapCircleAll(point, 0.01f, layers)) names += collider->node->name;
        return names;
    }
};

class TriggerTest : public PhysicsTest {
protected:
    TriggerTest() {
        // Makes a frame as long as a fixed step, so that Frames(n) counts physics steps.
        frameSeconds = Time::kFixedDelta;
        Build(R"(
Zone: {BoxCollider: {size: 2}, ContactProbe: {}}
Scenery: {BoxCollider: {size: .1, offset: [.9, .9]}}
Lift:
  children:
    Walker: {Rigidbody: {isKinematic: true}, CircleCollider: {}, ContactProbe: {}}
)");
        Frames(2);
    }
};

TEST_F(TriggerTest, EntersOnceStaysAndLeavesWithItsParent) {
    const Ref<Rigidbody> body = At("Walker")->Get<Rigidbody>();
    const Ref<Collider> zone = At("Zone")->Get<Collider>();
    Frames(3);
    // Scenery overlaps Zone too, but neither of them has a body, so no contact arises between the
    // two.
    EXPECT_EQ(Heard("Zone"), "+Walker");
    EXPECT_EQ(Heard("Walker"), "+Zone");
    EXPECT_GE(Probe("Zone")->stays, 3);
    EXPECT_TRUE(body->IsTouching(zone));

    At("Lift")->SetPosition({0, 5});
    Frames(2);
    EXPECT_EQ(Heard("Zone"), "-Walker");
    EXPECT_FALSE(body->IsTouching(zone));
    EXPECT_EQ(At("Walker")->Position(), Vec2(0, 5));
}

TEST_F(TriggerTest, SwitchingOffLeavesAtOnceAndSwitchingOnEntersAtTheNextStep) {
    const std::function<void(bool)> switches[] = {
        [](bool on) { At("Zone")->SetActive(on); },
        [](bool on) { At("Zone")->Get<Collider>()->SetEnabled(on); },
        [](bool on) { At("Lift")->SetActive(on); },
    };
    // The exits must arrive within flip(false) itself, before a frame passes, while the enters
    // wait for a step. The two frames at the end of a round produce the enters that the next round
    // reads first.
    for (const auto& flip : switches) {
        EXPECT_EQ(Heard("Zone") + Heard("Walker"), "+Walker+Zone");
        flip(false);
        EXPECT_EQ(Heard("Zone") + Heard("Walker"), "-Walker-Zone");
        flip(true);
        EXPECT_EQ(Heard("Zone") + Heard("Walker"), "");
        Frames(2);
    }
}

TEST_F(TriggerTest, ADisabledComponentAndAnUnloadedSceneHearNothing) {
    Probe("Zone")->SetEnabled(false);
    At("Zone")->SetActive(false);
    // Only the enter from the setup is there: the disabled probe did not hear the exit.
    EXPECT_EQ(Heard("Zone"), "+Walker");

    At("Zone")->SetActive(true);
    Frames(2);
    // Clears the exits counted when Zone was switched off, so that only those caused by Restart
    // would show.
    ContactProbe::exits = 0;
    Restart();
    EXPECT_EQ(ContactProbe::exits, 0);
}

TEST_F(TriggerTest, EntersAndExitsStayPairedWhenAnEnterSwitchesTheZoneOff) {
    for (const char* side : {"Zone", "Walker"}) {
        At("Zone")->SetActive(false);
        Heard("Zone");
        Heard("Walker");
        // Switches the zone off while its enter is being delivered, when the other side may not
        // have heard of it yet. Each side must then get both an enter and an exit, or neither.
        // Trying both probes covers either order of delivery.
        Probe(side)->onEnter = [] { At("Zone")->SetActive(false); };
        At("Zone")->SetActive(true);
        Frames(3);
        Probe(side)->onEnter = nullptr;
        for (const std::string& heard : {Heard("Zone"), Heard("Walker")}) {
            EXPECT_EQ(std::ranges::count(heard, '+'), std::ranges::count(heard, '-')) << heard;
        }
    }
}

TEST_F(PhysicsTest, AChildColliderSpeaksToItsBodyButNeverMeetsIt) {
    Build(R"(
Zone: {position: [5, 0], CircleCollider: {}}
Walker:
  Rigidbody: {isKinematic: true}
  CircleCollider: {radius: 3}
  ContactProbe: {}
  children:
    Foot: {position: [-3, 0], CircleCollider: {radius: 2}, ContactProbe: {}}
)");
    Play(0.1f);
    // Foot spans x = -5 to -1 and overlaps Walker's circle, which spans -3 to 3, yet they belong
    // to one body and stay silent. Neither reaches Zone at x = 5.
    EXPECT_EQ(Heard("Walker") + Heard("Foot"), "");
    At("Walker")->SetLocalScale({-1, 1});
    Play(0.1f);
    // Mirroring moves Foot to x = 3, where its radius of 2 reaches Zone. Foot hears the contact
    // and so does Walker, as the owner of the body.
    EXPECT_EQ(Heard("Walker") + Heard("Foot"), "+Zone+Zone");
}

TEST_F(PhysicsTest, AColliderSwitchedOffByOneImpactTouchesNothingElseOfThatStep) {
    Build(R"(
Left: {position: [-1, 0], Rigidbody: {isKinematic: true}, BoxCollider: {size: [2, 1], isTrigger: false}}
Right: {position: [1, 0], Rigidbody: {isKinematic: true}, BoxCollider: {size: [2, 1], isTrigger: false}}
Egg: {position: [0, 1.02], Rigidbody: {}, BoxCollider: {isTrigger: false}, ContactProbe: {}}
)");
    // The egg falls on the seam at x = 0, where it can strike both boxes in the same step. The
    // first impact turns its collider off, after which neither box may count it as touching.
    Probe("Egg")->onImpact = [] { At("Egg")->Get<Collider>()->SetEnabled(false); };
    Play(1);
    EXPECT_NE(Heard("Egg"), "");
    for (const char* side : {"Left", "Right"}) {
        EXPECT_FALSE(At(side)->Get<Rigidbody>()->IsTouching(At("Egg")->Get<Collider>())) << side;
    }
}

TEST_F(PhysicsTest, QueriesSeeTrueShapesSmallestFirst) {
    Build(R"(
Band: {EdgeCollider: {points: [[-9, 0], [0, 0], [9, 0]], edgeRadius: 1}}
Cup: {layer: Wall, PolygonCollider: {points: [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]]}}
Pill: {position: [-5, 5], CapsuleCollider: {size: [4, 2]}}
)");
    // Points just inside and outside the rounded ends tell true shapes from bounding boxes. Band's
    // end at (-9, 0) has radius 1: (-9.9, 0) is 0.9 away and hits, (-9.9, 0.9) is about 1.27 away
    // and misses. Pill's left cap, centred on (-6, 5), works the same way. (1.5, 2) lies in Cup's
    // hollow, and where two shapes overlap the smaller is named first.
    const std::pair<Vec2, const char*> cases[] = {
        {{0.5f, 0.5f}, "CupBand"}, {{2.5f, 2.5f}, "Cup"}, {{1.5f, 2}, ""},     {{-9.9f, 0}, "Band"},
        {{-9.9f, 0.9f}, ""},       {{-6.9f, 5}, "Pill"},  {{-6.9f, 5.9f}, ""},
    };
    for (const auto& [point, names] : cases) EXPECT_EQ(Under(point), names) << point.x << ", " << point.y;
    EXPECT_EQ(Under({0.5f, 0.5f}, {"Wall"}), "Cup");

    At("Cup")->SetLocalScale({-2, 1});
    // The scale maps Cup's x = 2.5 to -5. The negative factor also reverses the winding of the
    // outline, which must not turn inside into outside.
    EXPECT_EQ(Under({-5, 2.5f}), "Cup");
}

TEST_F(PhysicsTest, ATokenComesToRestOnABoardThatIsTinyMirroredAndMoving) {
    Build(R"(
Board:
  scale: [-.006, .006]
  children:
    Floor: {position: [0, -550], BoxCollider: {size: [2000, 100], isTrigger: false}}
    Token: {position: [100, 0], Rigidbody: {}, CircleCollider: {radius: 50, isTrigger: false}, ContactProbe: {}}
)");
    for (int frame = 0; frame < 120; ++frame) {
        // Moves the board every frame; the token has to ride along and not be left behind or
        // pushed through the floor.
        At("Board")->SetPosition(Vec2(0.2f, 0.1f) * static_cast<float>(frame));
        Frames();
    }
    EXPECT_EQ(Heard("Token"), "!Floor");
    // The floor's top is at -550 + 50 = -500 and the token's radius is 50, so it rests at -450.
    // The 3 local units allowed are only 0.018 world units at this scale.
    EXPECT_LT(Distance(At("Token")->LocalPosition(), {100, -450}), 3);
    // The board's own travel does not count in the body's velocity.
    EXPECT_LT(Length(At("Token")->Get<Rigidbody>()->velocity), 0.01f);

    // A scale of zero cannot be inverted to get local positions back from world ones, so the
    // token's place must survive it by other means.
    At("Board")->SetLocalScale(0);
    Play(0.2f);
    At("Board")->SetLocalScale(0.012f);
    Play(1);
    EXPECT_LT(Distance(At("Token")->LocalPosition(), {100, -450}), 3);
}

TEST_F(PhysicsTest, ABodyGlidesEvenlyWhileAScriptTurnsItAndHangsWhenNotSimulated) {
    Build("Bird: {Rigidbody: {gravityScale: 0, mass: 2}}");
    const Ref<Node> bird = At("Bird");
    bird->Get<Rigidbody>()->AddImpulse({6, 0});
    frameSeconds = 1.0f / 144;
    Play(0.1f);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = bird->Position().x;
        bird->SetAngle(frame);
        Frames();
        // An impulse of 6 on a mass of 2 gives a speed of 3, about 0.021 per frame at 144 frames a
        // second. Turning the node from outside must not make that movement stutter.
        EXPECT_NEAR(bird->Position().x - before, 3 * frameSeconds, 1e-4f);
        EXPECT_NEAR(bird->Angle(), frame, 1e-3f);
    }

    bird->SetPosition({-7, 1});
    Frames(5);
    // Five frames of gliding add about 0.1, so the body must go on from the new place and not
    // return to its old course.
    EXPECT_LT(Distance(bird->Position(), {-7, 1}), 0.2f);

    bird->Get<Rigidbody>()->simulated = false;
    const Vec2 place = bird->Position();
    Play(0.1f);
    EXPECT_EQ(bird->Position(), place);
}

}  // namespace
