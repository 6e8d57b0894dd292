#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cook {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path);

/// Readers see the old file or the new one, never half of either.
void ReplaceFile(const fs::path& path, std::string_view bytes);

uint64_t Hash(std::string_view bytes);

}  // namespace cook
