/*
 * Builds small scenes from text and checks the order of callbacks, placement, references, events
 * and error messages. A Witness component adds its node's name and a sign to one shared trace: +
 * on waking, > on starting, - on destruction and ! when its operation is called. The fixture
 * empties that trace for each test, and the tests compare it whole, so an extra or misplaced
 * callback fails them. The last test plays scenes from files of its own to follow loading and
 * activation.
 */
#include <fstream>

#include "Tests/Support/Stage.h"

namespace {

std::string trace;

/// Writes down its callbacks, and may switch another node off when it starts.
struct Witness : Component {
    Ref<Node> hides;
    List<Ref<Node>> others;
    Event<> onPoke;

    void Describe(Fields& fields) override {
        FIELDS(Optional(hides), Optional(others), onPoke);
        // Gives the text a name to bind events to, as in onPoke: Inner.Answer.
        fields.Operation("Answer", [this] { Note("!"); });
    }
    void Note(const char* what) const { trace += node->name + what + " "; }
    void Awake() override { Note("+"); }
    void Start() override {
        Note(">");
        if (hides) hides->SetActive(false);
    }
    void OnDestroy() override { Note("-"); }
};
COMPONENT(Witness);

struct Scene : Stage {
    Scene() { trace.clear(); }

    // When building succeeds, the returned "no error" fails the caller's check for a file and line
    // at the start.
    std::string ErrorOf(const std::string& objects) {
        try {
            Build(objects);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }
};

void ExpectNear(Vec2 seen, Vec2 expected) {
    EXPECT_LT(Distance(seen, expected), 1e-4f) << seen.x << " " << seen.y;
}

TEST_F(Scene, AllWakeBeforeAnyStartsAndAHiddenStartIsPutOff) {
    Build(R"(
A: {Witness: {hides: C}, children: {B: {Witness: {}}}}
C: {Witness: {}}
D: {active: false, Witness: {}})");
    Frames();
    // Reading the trace also empties it. A's start hides C before C's turn, so C> is missing; D is
    // inactive and has not woken at all.
    EXPECT_EQ(std::exchange(trace, ""), "A+ B+ C+ A> B> ");

    At("C")->SetActive(true);
    At("D")->SetActive(true);
    const Ref<Node> b = At("B");
    At("A")->Destroy();
    // Destroy takes effect only as the frame ends, after the pending starts: B is still there now,
    // and A- B- come last in the trace.
    EXPECT_TRUE(b);
    Frames();
    EXPECT_EQ(trace, "D+ C> D> A- B- ");
    EXPECT_FALSE(b);
}

TEST_F(Scene, ReparentingKeepsTheWorldPlacementUnderMirrors) {
    Build(R"(
Mirror: {at: [300, 100], scale: [-2, 2], angle: 30}
Item: {at: [100, -200], angle: -40, scale: [-.5, .5]})");
    const Ref<Node> item = At("Item");
    const Affine before = item->LocalToWorld();
    // First under the mirrored parent, then back to the top level; the world placement must
    // survive both moves.
    for (Node* parent : {At("Mirror").Get(), static_cast<Node*>(nullptr)}) {
        item->SetParent(parent);
        // The origin and one point on each axis settle an affine map completely, mirroring
        // included.
        for (const Vec2 point : {Vec2(0), Vec2(1, 0), Vec2(0, 1)}) ExpectNear(item->ToWorld(point), before * point);
        // An angle of -40 in the text reads as 40 here, because the text counts y downwards.
        EXPECT_NEAR(item->Angle(), 40, 1e-3);
    }
    ExpectNear(item->LocalScale(), {-0.5f, 0.5f});
    item->SetLocalAngle(-90);
    // Angles read back from 0 up to 360, so -90 becomes 270.
    EXPECT_EQ(item->LocalAngle(), 270);
}

TEST_F(Scene, ACopyPointsIntoItselfAndKeepsWhatLiesOutside) {
    Build(R"(
Outside: {}
Original: {Witness: {others: [Inner, Outside], onPoke: Inner.Answer}, children: {Inner: {Witness: {}}}})");
    const Ref<Node> copy = At("Original")->Clone(nullptr);
    // Inner is part of what was copied, so the reference moves to the copy's own child; Outside is
    // not, so it stays the same node.
    EXPECT_EQ(copy->Get<Witness>()->others, (List<Ref<Node>>{copy->Child(0), At("Outside")}));
    // With the new name the trace tells which of the two answered; the original would write
    // "Inner! ".
    copy->Child(0)->name = "Copied";
    copy->Get<Witness>()->onPoke();
    EXPECT_TRUE(trace.ends_with("Copied! "));
}

TEST_F(Scene, ListenersDieWithTheirOwnerAndMayChangeDuringARaise) {
    Build("{A: {}, B: {}, C: {}}");
    Event<> event;
    event.Add(At("A"), [&] {
        trace += "a";
        event.Remove(At("B"));
        event.Add(At("C"), [] { trace += "c"; });
    });
    event.Add(At("B"), [] { trace += "b"; });
    // This raise writes only "a": B is removed before its turn, and C, added meanwhile, waits for
    // the next raise.
    event();
    At("A")->Destroy();
    Frames();
    // A's listener went with A, so only C's is left and the trace ends as "ac".
    event();
    EXPECT_EQ(trace, "ac");
}

TEST_F(Scene, PicturesPrefabsAndRepeatsPlaceThingsWhereTheyAreDrawn) {
    Build(R"(
Drawn: {sheet: swatches, sprite: disc}
Plain: {prefab: lamp, at: [1000, 0], Witness: {others: [Row/*, [0, -300]]}}
Moved: {prefab: lamp, at: [2000, 0], glow: [2100, 0]}
Row: {children: {Cell$n: {repeat: {count: 3, columns: 2, step: [100, 0], row: [0, 200]}}}})");
    ExpectNear(At("Drawn")->Position(), {4, 2});
    ExpectNear(At("Plain")->Find("Bulb")->Position(), {10, 1});
    // A hundred units in the text make one here. The override moves the bulb alone to 21, while
    // the foot stays with the lamp at 20.
    ExpectNear(At("Moved")->Find("Bulb")->Position(), {21, 0});
    ExpectNear(At("Moved")->Find("Foot")->Position(), {20, -0.5f});
    // With two columns the third cell opens the second row: no step sideways and 200 down, which
    // is -2 here.
    ExpectNear(At("Cell3")->Position(), {0, -2});

    const List<Ref<Node>>& others = At("Plain")->Find("Bulb")->Get<Witness>()->others;
    ASSERT_EQ(others.Count(), 4);
    ExpectNear(others[3]->Position(), {0, 3});
}

TEST_F(Scene, MistakesAreReportedWithFileAndLine) {
    // '*' matches both A and B, hence 2 things. In the repeat case the inserted text x$item is not
    // expanded again, so the message shows 1x$item.
    const std::pair<const char*, const char*> cases[] = {
        {"B: {Nonsense: {}}", "unknown component 'Nonsense'"},
        {"B: {colour: red}", "unknown property 'colour'"},
        {"B: {Witness: {hide: A}}", "unknown field 'hide'"},
        {"B: {Witness: {hides: Nobody}}", "there is no object 'Nobody'"},
        {"B: {Witness: {hides: '*'}}", "names 2 things"},
        {"B: {Witness: {onPoke: A.Dance}}", "no operation 'Dance'"},
        {"B: {RawImage: {}}", "needs 'camera'"},
        {"B: {RawImage: {camera: A}}", "A has no Camera"},
        {"B: {sprite: swatches#ghost}", "has no piece 'ghost'"},
        {"B: {sprite: ghost#ghost}", "no cooked picture"},
        {"B: {AudioSource: {clip: ghost}}", "ghost"},
        {"B: {prefab: ghost}", "there is no Fixtures/Prefabs/ghost.yaml"},
        {"B: {at: [1, nan]}", "not a number"},
        {"B: {repeat: {each: [x$item]}, angle: 1$item}", "'1x$item' is not a number"},
        {"A: {}", "given twice"},
        {"B: {at: [1, 2}", "illegal flow end"},
    };
    for (const auto& [line, message] : cases) {
        const std::string error = ErrorOf(Concat("A: {}\n", line));
        EXPECT_TRUE(error.starts_with("Fixtures/scene.yaml:2: ") && error.find(message) != error.npos) << error;
    }
}

TEST_F(Scene, ALoadIsHeldUntilAllowedAndABrokenSceneLeavesTheOldOnePlaying) {
    const std::filesystem::path content = Concat(testing::TempDir(), "quorin-scenes-", getpid());
    const auto write = [&](const std::string& file, const std::string& text) {
        std::filesystem::create_directories((content / file).parent_path());
        std::ofstream(content / file) << text;
    };
    write("scenes.yaml", "{kept: kept.yaml, scenes: [One, Two, Broken]}");
    write("kept.yaml", "objects: {Kept: {Witness: {}}}");
    write("One/scene.yaml", "objects: {One: {Witness: {}}}");
    write("Two/scene.yaml", "objects: {Two: {Witness: {}}}");
    write("Broken/scene.yaml", "objects:\n  Thing: {Nonsense: {}}");
    Restart({.contentFolder = content});
    application->Launch();
    Frames();

    Scenes::BeginLoad(1);
    Frames(5);
    // Five frames are ample for this load, yet progress stays at the ready mark and Two does not
    // wake until activation is allowed.
    EXPECT_EQ(Scenes::LoadProgress(), Scenes::kReadyProgress);
    EXPECT_EQ(trace, "Kept+ One+ Kept> One> ");
    Scenes::AllowActivation();
    Frames();
    // The old scene is destroyed before the new one wakes, and Kept neither ends nor wakes again.
    EXPECT_EQ(trace, "Kept+ One+ Kept> One> One- Two+ Two> ");

    Scenes::BeginLoad(2);
    Scenes::AllowActivation();
    Frames();
    // The error is logged instead of thrown out of the frame, and Two stays active with its
    // objects.
    EXPECT_EQ(TakeErrors(), "Broken/scene.yaml:2: unknown component 'Nonsense'\n");
    EXPECT_EQ(Scenes::Active().name, "Two");
    EXPECT_TRUE(At("Two"));
    std::filesystem::remove_all(content);
}

}  // namespace
