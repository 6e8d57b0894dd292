/*
 * Checks what the log viewer shows of two logs, the game's own and the engine's, and that messages
 * from other threads reach it through a frame on the main thread. The chosen log is set by a
 * static call, so each test starts by choosing the game's.
 */
#include <thread>

#include "Scripts/Misc/Log/MyLogger.h"
#include "Tests/Scripts/Level.h"

class LoggerTest : public Level {
protected:
    void SetUp() override {
        MyLogger::SetLogType(false);
        BuildLevel("Viewer: {Text: {}, LogViewer: {_infoText: .}}");
    }

    static const std::string& Shown() { return The<Text>("Viewer")->text; }
    static bool Shows(std::string_view text) { return Shown().find(text) != std::string::npos; }
};

TEST_F(LoggerTest, ShowsTheNewestNineOfTheChosenLog) {
    // Ten messages for nine lines, so the 1 drops out.
    for (int i = 1; i <= 10; ++i) MyLogger::PublishMyLog(Concat(i));
    EXPECT_EQ(Shown(), "***GAME LOG***\n***LOG***\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");

    // A marker in place of the text: an engine message must not redraw the viewer while the game's
    // log is chosen.
    The<Text>("Viewer")->text = "untouched";
    Log::Info("from the engine");
    Frames();
    EXPECT_EQ(Shown(), "untouched");

    MyLogger::SetLogType(true);
    EXPECT_TRUE(MyLogger::GetLog().starts_with("***VANTOR CONSOLE LOG***\n***LOG***\n"));
    // The message was collected all the same, and appears once the engine's log is chosen.
    EXPECT_NE(MyLogger::GetLog().find("LOG STRING\nfrom the engine\nSTACK TRACE\n"), std::string::npos);
}

TEST_F(LoggerTest, ASecondLoggerGivesWayToTheKeptOne) {
    Build("Copy: {tag: VANTOR_LOGGER, VantorLogger: {}}");
    Frames();
    EXPECT_EQ(Scenes::FindTagged("VANTOR_LOGGER").Count(), 1);

    MyLogger::SetLogType(true);
    Log::Info("said once");
    EXPECT_TRUE(Shows("said once"));
    // Equal first and last positions mean one occurrence. They would also be equal if the text
    // were missing, hence the check before.
    EXPECT_EQ(Shown().find("said once"), Shown().rfind("said once"));
}

// Its worth is in the `threads` preset.
TEST_F(LoggerTest, WorkerThreadsReachTheViewerOnTheMainThread) {
    const auto chatter = [] {
        for (int i = 0; i < 500; ++i) {
            Log::Info("chatter");
            MyLogger::PublishMyLog("chatter");
        }
    };
    {
        // These threads join at the end of the block, so their chatter is over before the last
        // message is sent.
        const std::jthread workers[] = {std::jthread(chatter), std::jthread(chatter), std::jthread(chatter)};
        for (int i = 0; i < 100; ++i) {
            MyLogger::SetLogType(i % 2 == 1);
            MyLogger::PublishMyLog("main");
            Frames();
        }
    }

    // Joined at once, so the message has been logged by now. It must still wait for the next frame
    // to be shown.
    std::thread([] { Log::Info("the last word"); }).join();
    EXPECT_FALSE(Shows("the last word"));
    Frames();
    EXPECT_TRUE(Shows("the last word"));
}
