/*
 * Reads the words from left to right: the command, a scene unless the command is `list`, then
 * options in any order. Whatever breaks a rule throws the usage text, so the caller gets either
 * complete settings or an exception. Options left out keep their defaults, and a repeated one
 * takes its last value.
 */
#include "Tests/Playtest/Settings.h"

#include "Engine/Core/Strings.h"

namespace {

const std::string kUsage = R"(usage: playtest list | walk SCENE|all | monkey SCENE|all | bench SCENE|all
  --seed N  --fps N  --input mouse|touch|gamepad  --size WxH  --seconds N  --extras  --shots DIR
  --laps N  --cards  --verbose  --listen DIR)";

const List<std::string> kCommands = {"walk", "monkey", "bench"};
// In the order of the `Hands::Device` values, because the index found here is cast to one.
const List<std::string> kDevices = {"mouse", "touch", "gamepad"};

void Require(bool holds) {
    if (!holds) throw std::invalid_argument(kUsage);
}

// The type follows from `least`, so `1.0f` reads a float. The stream must also be used up: "12"
// passes and "12x" does not.
template <class T>
T Number(const std::string& text, T least) {
    std::istringstream stream(text);
    T value{};
    Require(stream >> value && stream.eof() && value >= least);
    return value;
}

}  // namespace

// The first argument must already be the command, not the name of the program.
Settings Settings::Parse(std::span<char*> arguments) {
    const auto next = [&]() -> std::string {
        Require(!arguments.empty());
        // Yields the first word of the old span and keeps the rest; an option that lacks its value
        // therefore ends in the usage.
        return std::exchange(arguments, arguments.subspan(1))[0];
    };
    Settings settings;
    settings.command = next();
    if (settings.command != "list") {
        Require(kCommands.Contains(settings.command));
        settings.scene = next();
    }
    while (!arguments.empty()) {
        const std::string option = next();
        if (option == "--seed") {
            settings.seed = Number<uint64_t>(next(), 0);
        } else if (option == "--fps") {
            settings.fps = Number(next(), 1.0f);
        } else if (option == "--seconds") {
            settings.seconds = Number(next(), 0.0f);
        } else if (option == "--input") {
            const int device = kDevices.IndexOf(next());
            Require(device >= 0);
            settings.input = static_cast<Hands::Device>(device);
        } else if (option == "--size") {
            const List<std::string> sides = Split(next(), "x");
            Require(sides.Count() == 2);
            settings.size = {Number(sides[0], 1), Number(sides[1], 1)};
        } else if (option == "--shots") {
            settings.shots = next();
        } else if (option == "--listen") {
            settings.listen = next();
        } else if (option == "--laps") {
            settings.laps = Number(next(), 1);
        } else if (option == "--cards") {
            settings.cards = true;
        } else if (option == "--verbose") {
            settings.verbose = true;
        } else {
            // Any word not recognised above ends up here and is refused.
            Require(option == "--extras");
            settings.extras = true;
        }
    }
    return settings;
}
