#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "Tests/Support/Hands.h"

/// The command line of `playtest`.
struct Settings {
    std::string command;
    std::string scene;
    uint64_t seed = 1;
    float fps = 60;
    Hands::Device input = Hands::Device::Mouse;
    Vec2 size{1280, 720};
    float seconds = 60;
    int laps = 1;
    bool extras = false;
    bool cards = false;
    bool verbose = false;
    std::filesystem::path shots;
    /// Where each scene's mix is written as a WAV file, to hear or measure.
    std::filesystem::path listen;

    /// Throws `std::invalid_argument` with the usage.
    static Settings Parse(std::span<char*> arguments);
};
