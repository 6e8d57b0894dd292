/*
 * Reads the command line into a scene name and a log setting, then builds, launches and runs the
 * game. Naming a scene also leaves the preferences path empty.
 */
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Application.h"

namespace {

constexpr const char* kUsage =
    "usage: quorin [--scene NAME] [--verbose]\n"
    "  --scene NAME  start in that scene, without reading or changing saved progress\n"
    "  --verbose     print the whole log\n";

// A relative XDG_DATA_HOME is ignored, as the base directory specification demands. Without HOME
// the path starts at the working directory.
std::filesystem::path DataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return dataHome;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share";
}

}  // namespace

// The try spans the whole body, so an exception from the constructor, Launch or Run ends in the
// one message below.
int main(int argc, char** argv) try {
    std::string scene;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // As the last word, `--scene` has no name after it and falls through to the usage text and
        // a failure.
        if (argument == "--scene" && i + 1 < argc) {
            scene = argv[++i];
        } else if (argument == "--verbose") {
            Log::SetVerbose(true);
        } else {
            std::fputs(kUsage, stderr);
            return argument == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }

    Application game({.title = "Quorin",
                      .version = QUORIN_VERSION,
                      .seed = std::random_device()(),
                      .headless = false,
                      .preferencesFile = scene.empty() ? DataFolder() / "quorin/preferences.txt" : ""});
    game.Launch(scene);
    game.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "Quorin cannot start: %s\n", error.what());
    return EXIT_FAILURE;
}
