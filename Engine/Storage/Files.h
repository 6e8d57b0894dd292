#pragma once

#include <filesystem>
#include <string_view>

/// Whether a write waits for the disk, so that it outlasts a power cut too.
enum class Sync { No, Yes };

/// Gives a file new contents, making its folder if need be. Whenever the program dies, the file is wholly the old or
/// wholly the new one. Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& file, std::string_view contents, Sync sync);

/// `WithEnding("a.txt", ".old")` is "a.txt.old".
inline std::filesystem::path WithEnding(std::filesystem::path file, std::string_view ending) {
    return file += ending;
}
