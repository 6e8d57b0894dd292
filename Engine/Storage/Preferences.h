#pragma once

#include <filesystem>
#include <string>

/// Values kept from one run to the next. A key that is absent, or holds another type, reads as the fallback.
namespace Preferences {

int GetInt(const std::string& key, int fallback = 0);
/// Always finite.
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");
bool HasKey(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

/// Forgets everything and reads that file; an empty path keeps the values in memory only. Nothing here throws.
void Open(const std::filesystem::path& file);
/// Saves, if anything has changed. The engine calls it at the end of every frame.
void Flush();
/// Saves, trying once more if the last save failed, and forgets everything.
void Close();

}  // namespace Preferences
