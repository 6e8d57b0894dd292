/*
 * Reads whole files, replaces them by way of a renamed draft and hashes bytes.
 */
#include "Files.h"

#include <unistd.h>

#include <cstring>
#include <fstream>

#include "Random.h"

namespace cook {

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The process id keeps two processes off one draft, and staying in the same folder keeps the
    // rename within one file system.
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + ".tmp";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    // Tested after closing, since buffered bytes may fail only then.
    if (!file) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

uint64_t Hash(std::string_view bytes) {
    // Starting from the length tells apart inputs that differ only in trailing zeros, which pad
    // the last word.
    uint64_t hash = bytes.size();
    for (size_t at = 0; at < bytes.size(); at += sizeof hash) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, std::min(sizeof word, bytes.size() - at));
        hash = Random(hash ^ word).Next();
    }
    return hash;
}

}  // namespace cook
