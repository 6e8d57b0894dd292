/*
 * Saves preferences to a real file, opens it again and checks what comes back. A value is set
 * first, a frame or a Flush writes it, and a second Open of the same path makes the expectations
 * read the disk. The harder cases spoil the file by hand, block its folder, or kill a child
 * process while it saves. The fixture's folder bears the process id, so runs side by side do not
 * share files.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "Tests/Support/Stage.h"

namespace fs = std::filesystem;

namespace {

class PreferencesTest : public Stage {
protected:
    // Restart without this file's setting comes before its folder goes. remove_all also copes with
    // the test that puts a plain file at the folder's path.
    ~PreferencesTest() override {
        Restart();
        fs::remove_all(folder);
    }

    static std::string Read(const fs::path& path) { return Concat(std::ifstream(path).rdbuf()); }

    const fs::path folder = fs::temp_directory_path() / Concat("quorin-preferences-", getpid());
    const fs::path file = folder / "saved.txt";
};

TEST_F(PreferencesTest, ValuesAreOnDiskByTheEndOfTheFrameAndKeepTheirTypes) {
    // Holds the file's own separator, quotes, a real line break, a backslash followed by the
    // letter n, and a space at the end, each of which careless escaping or trimming would lose.
    const std::string awkward = "a = \"b\"\n\\n ";
    Restart({.preferencesFile = file});
    Preferences::SetInt("Level", -12);
    Preferences::SetFloat("Music volume", 0.1f);
    Preferences::SetString("Taken", "0100");
    Preferences::SetString("Awkward", awkward);
    Frames();

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("Level"), -12);
    EXPECT_EQ(Preferences::GetFloat("Music volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("Taken"), "0100");
    EXPECT_EQ(Preferences::GetString("Awkward"), awkward);
    // "0100" was saved as text, so asking for an int must give the fallback 7 although it looks
    // like a number.
    EXPECT_EQ(Preferences::GetInt("Taken", 7), 7);
    EXPECT_EQ(Preferences::GetInt("Music volume", 7), 7);
    EXPECT_EQ(Preferences::GetString("Level", "none"), "none");
    EXPECT_FALSE(Logged("damaged"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndMendedFromTheSpare) {
    // Each text comes with the level expected after mending: 12 is the spare's, 5 and 6 are read
    // from whole lines. "Level = 1" without a line break may be a cut-off 12, so it does not
    // count. The explicit length 8 keeps the leading zero byte in the text.
    const std::pair<std::string, int> cases[] = {
        {"", 12},
        {"Level = 1", 12},
        {"Level = 5\n", 5},
        {std::string("\0\xff=\x01\n\n=\n", 8), 12},
        {"Level = 6\nVolume = nan\n# end\n", 6},
        {"Level = 99999999999\nVolume = 1e999\n# end\n", -1},
    };
    for (const auto& [text, level] : cases) {
        fs::remove_all(folder);
        Preferences::Open(file);
        Preferences::SetInt("Level", 12);
        Preferences::SetFloat("Volume", 0.5f);
        Preferences::Flush();
        // The name is already taken, so the broken file must go to damaged2 and leave this one as
        // it was.
        std::ofstream(folder / "saved.txt.damaged") << "earlier";
        std::ofstream(file) << text;

        // The second run opens the mended file; were it still broken, a damaged3 would appear.
        for (int run = 0; run < 2; ++run) {
            Preferences::Open(file);
            Preferences::Flush();
            EXPECT_EQ(Preferences::GetInt("Level", -1), level) << text;
            EXPECT_EQ(Preferences::GetFloat("Volume"), 0.5f) << text;
        }
        EXPECT_EQ(Read(folder / "saved.txt.damaged"), "earlier");
        EXPECT_EQ(Read(folder / "saved.txt.damaged2"), text);
        EXPECT_FALSE(fs::exists(folder / "saved.txt.damaged3"));
    }
}

TEST_F(PreferencesTest, AnUnwritableFolderWarnsOnceAndPlaysOn) {
    std::ofstream(folder) << "a file is in the way";
    int warnings = 0;
    const Log::Listener counter([&](auto&, auto&, LogType type) { warnings += type == LogType::Warning; });
    Restart({.preferencesFile = file});
    for (int level = 1; level <= 3; ++level) {
        Preferences::SetInt("Level", level);
        Frames();
    }
    EXPECT_EQ(Preferences::GetInt("Level"), 3);
    EXPECT_EQ(warnings, 1);
}

TEST_F(PreferencesTest, AKillDuringSavingLeavesAWholeFile) {
    const auto save = [](int number) {
        Preferences::SetInt("First", number);
        Preferences::SetString("Middle", std::string(20'000, 'x'));
        Preferences::SetInt("Z", number);
        Preferences::Flush();
    };
    Preferences::Open(file);
    // Without a first whole save, a child killed early would leave no numbers, and the defaults -1
    // and -2 would differ.
    save(1);
    for (int round = 0; round < 25; ++round) {
        const pid_t saver = fork();
        // After a failed fork, saver is -1, and kill(-1) would signal every process this user may
        // signal.
        ASSERT_GE(saver, 0);
        // Only the child, where saver is 0, enters this endless loop; the parent passes straight
        // on.
        for (int number = 2; saver == 0; ++number) save(number);
        // From 1000 to 9880 microseconds over the 25 rounds, so the kill lands at different points
        // of a save.
        usleep(1000 + 370 * round);
        kill(saver, SIGKILL);
        // Once the child is reaped, it can no longer touch the file that is opened next.
        waitpid(saver, nullptr, 0);

        Preferences::Open(file);
        EXPECT_EQ(Preferences::GetInt("First", -1), Preferences::GetInt("Z", -2));
    }
    EXPECT_FALSE(Logged("damaged"));
}

TEST_F(PreferencesTest, TheLocalServiceRemembersSubmissionsButNotTheLogIn) {
    Restart({.preferencesFile = file});
    GameService::Get().LogIn();
    for (const char* name : {"First steps", "Owl", "First steps"}) GameService::Get().SubmitAchievement(name);
    Restart({.preferencesFile = file});
    EXPECT_FALSE(GameService::Get().IsLoggedIn());
    EXPECT_EQ(LocalGameService::Submitted(), (List<std::string>{"First steps", "Owl"}));
}

}  // namespace
