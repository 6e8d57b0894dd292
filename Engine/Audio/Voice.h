#pragma once

#include <atomic>
#include <filesystem>

/// One sounding of a file: the game steers it, and the sound thread follows. Let go of, it plays to its end.
struct Voice {
    const std::filesystem::path file;
    std::atomic<float> gain = 1;
    std::atomic<float> pitch = 1;
    std::atomic<float> pan = 0;
    std::atomic<bool> loop = false;
    std::atomic<bool> stopped = false;
};
