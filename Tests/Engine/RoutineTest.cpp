/*
 * Starts coroutines on two components and reads from their trace strings how far each one got. A
 * routine runs at once up to its first wait and then goes on once per frame, so the number of
 * marks is one more than the frames it lived through. The tests stop routines by handle, by
 * switching nodes off and by exceptions.
 */
#include "Tests/Support/Stage.h"

namespace {

/// Writes down how far its routines get.
struct Runner : Component {
    std::string trace;
    RoutineHandle handle;

    Routine Ticks(char mark) {
        for (;;) {
            trace += mark;
            co_await NextFrame();
        }
    }
    Routine Instant() {
        trace += "i";
        co_return;
    }
    Routine Parent() {
        StartRoutine(Ticks('s'));
        co_await Ticks('n');
    }
    // The cut comes from inside the running routine, which cannot be halted in mid-step: "on" is
    // still written, but the next wait does not even begin Instant, so no "i" follows.
    Routine CutShort(std::function<void()> cut) {
        co_await NextFrame();
        cut();
        trace += "on";
        co_await Instant();
        trace += "never";
    }
    // None of these waits has any length, so if they did not yield, this loop would never leave
    // its first frame.
    Routine Spin() {
        for (;;) {
            co_await Instant();
            co_await Seconds(0);
            co_await Tween(0, [&](float t) { trace += t == 1 ? "1" : "?"; });
        }
    }
    Routine After(RoutineHandle other) {
        co_await other;
        trace += "after";
    }
    Routine Sleep(float seconds) { co_await Seconds(seconds); }
    Routine Throws() {
        co_await NextFrame();
        Ref<Node>()->SetActive(false);
        trace += "never";
    }
};

struct Routines : Stage {
    Ref<Runner> a = Node::Create("A")->Add<Runner>();
    Ref<Runner> b = Node::Create("B")->Add<Runner>();
};

TEST_F(Routines, BelongToTheStarterAndEndWithItsNodeNotWithItsSwitch) {
    // The routine's code is b's but its owner is a, so b's node can be off while it ticks.
    const RoutineHandle handle = a->StartRoutine(b->Ticks('x'));
    EXPECT_EQ(b->trace, "x");
    b->node->SetActive(false);
    a->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(b->trace, "xxx");

    a->node->SetActive(false);
    // Switching the node on again does not revive a routine that ended with it.
    a->node->SetActive(true);
    Frames(2);
    EXPECT_EQ(b->trace, "xxx");
    EXPECT_FALSE(handle);
}

TEST_F(Routines, StoppingEndsWhatIsAwaitedInlineButNotWhatWasStartedApart) {
    a->StartRoutine(a->Parent()).Stop();
    Frames(2);
    // "sn" is written on starting; after the stop only the routine started apart adds its two
    // marks.
    EXPECT_EQ(a->trace, "snss");
}

TEST_F(Routines, OneThatCutsItselfOffRunsOnToItsNextWait) {
    a->handle = a->StartRoutine(a->CutShort([&] { a->handle.Stop(); }));
    b->StartRoutine(b->CutShort([&] { b->node->SetActive(false); }));
    Frames(4);
    EXPECT_EQ(a->trace, "on");
    EXPECT_EQ(b->trace, "on");
}

TEST_F(Routines, HandlesAreEmptyWhenNothingIsLeftToRun) {
    EXPECT_FALSE(a->StartRoutine(a->Instant()));
    b->node->SetActive(false);
    EXPECT_FALSE(b->StartRoutine(b->Ticks('x')));
    EXPECT_EQ(a->trace + b->trace, "i");
}

TEST_F(Routines, EveryEmptyWaitGivesUpAFrame) {
    a->StartRoutine(a->Spin());
    Frames(5);
    // Start writes i, frame 1 passes Seconds, frame 2 writes 1, frame 3 writes i, frame 4 passes
    // Seconds and frame 5 writes 1.
    EXPECT_EQ(a->trace, "i1i1");
}

TEST_F(Routines, SecondsAreExactAndAHandleCanBeAwaited) {
    b->StartRoutine(b->After(a->StartRoutine(a->Sleep(0.5f))));
    // Half a second is 30 frames, so after 29 nothing may have happened yet.
    Frames(29);
    EXPECT_EQ(b->trace, "");
    Frames();
    EXPECT_EQ(b->trace, "after");
}

TEST_F(Routines, AnExceptionEndsOnlyItsRoutineAndNamesTheObject) {
    a->StartRoutine(a->Throws());
    a->StartRoutine(a->Ticks('x'));
    Frames(2);
    EXPECT_EQ(a->trace, "xxx");
    EXPECT_TRUE(TakeErrors().starts_with("A ("));
}

}  // namespace
