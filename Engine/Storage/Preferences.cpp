/*
 * Keeps the saved values in memory, spelt as in the file, and parses them when they are asked for.
 * Open has to come first, as it replaces everything in the one store. The setters only mark the
 * store as changed, and Flush or Close writes it. Writing also renews a spare copy, from which
 * Recover fills the gaps when the file is damaged. Asking for a value as a type that it cannot be
 * read as gives the fallback.
 */
#include "Engine/Storage/Preferences.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings.h"
#include "Engine/Storage/Files.h"

namespace fs = std::filesystem;

// The file has a line `key = 12` or `key = "text"` for each value, and a last line that shows it was not cut off.
namespace Preferences {
namespace {

constexpr std::string_view kLastLine = "# end";
constexpr std::string_view kSpareEnding = ".spare";
constexpr size_t kLargestFile = 1 << 18;

/// Each value as it is spelt in the file.
using Values = std::map<std::string, std::string>;

struct Store {
    Values values;
    fs::path file;
    bool changed = false;
    bool failing = false;
} store;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text has to be a number: 12.5 read as an int stops at the point and gives nothing,
    // as does the empty text of a missing key.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return {};
    return number;
}

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        // A bare line break would split the entry, as the file is read by lines. Quotes inside
        // need no escape, because Unquote strips only the outer two.
        if (letter == '\\' || letter == '\n') quoted += '\\';
        quoted += letter == '\n' ? 'n' : letter;
    }
    return quoted + '"';
}

std::optional<std::string> Unquote(std::string_view quoted) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return {};
    std::string text;
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        const bool escaped = quoted[i] == '\\';
        if (escaped) ++i;
        text += escaped && quoted[i] == 'n' ? '\n' : quoted[i];
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // For blanks alone both searches give npos. The minimum then removes the whole text, and npos
    // + 1 wraps round to a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Adds the values that can be read of a file, where their keys are new. False when the file is damaged.
bool ReadInto(Values& values, const fs::path& file) {
    std::string text(kLargestFile, '\0');
    text.resize(std::ifstream(file, std::ios::binary).read(text.data(), kLargestFile).gcount());

    // A file that fills the buffer may go on beyond it, so it counts as damaged.
    bool sound = text.size() < kLargestFile;
    bool ended = false;
    List<std::string> lines = Split(text, "\n");
    // A last line without its line break may have lost digits.
    if (!lines.empty() && !text.ends_with('\n') && Trim(lines.back()) != kLastLine) {
        lines.pop_back();
        sound = false;
    }
    for (const std::string& untrimmed : lines) {
        const std::string_view line = Trim(untrimmed);
        ended |= line == kLastLine;
        if (line.empty() || line.starts_with('#')) continue;
        const size_t equals = line.find('=');
        const std::string_view value = equals == line.npos ? "" : Trim(line.substr(equals + 1));
        if (ParseNumber<float>(value) || Unquote(value)) {
            // A key that is already there keeps its value, so in Recover the main file wins over
            // the spare.
            values.emplace(Trim(line.substr(0, equals)), value);
        } else {
            sound = false;
        }
    }
    return sound && ended;
}

// The damaged file is copied, not moved: were the game killed in between, no file would look like a first run.
void Recover() {
    ReadInto(store.values, WithEnding(store.file, kSpareEnding));
    std::error_code error;
    fs::path aside = WithEnding(store.file, ".damaged");
    for (int number = 2; fs::exists(aside, error); ++number) aside = WithEnding(store.file, Concat(".damaged", number));

    if (fs::copy_file(store.file, aside, error)) {
        Log::Warning(
            Concat("The saved game was damaged. What could be read is kept, and the file is now ", aside, "."));
        // Makes the next Flush write a whole file again.
        store.changed = true;
    } else {
        Log::Warning(
            Concat("Cannot read or set aside ", store.file, " (", error.message(), "). Progress will not be saved."));
        // Without a path Flush writes nothing, which leaves the file on the disk as it is.
        store.file.clear();
    }
}

std::string_view Spelling(const std::string& key) {
    const auto found = store.values.find(key);
    // No stored spelling is empty, since even an empty string has its quotes, so an empty view
    // means that the key is missing.
    return found == store.values.end() ? std::string_view() : found->second;
}

void Set(const std::string& key, std::string spelling) {
    if (Spelling(key) == spelling) return;
    store.values[key] = std::move(spelling);
    store.changed = true;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    return ParseNumber<int>(Spelling(key)).value_or(fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return ParseNumber<float>(Spelling(key)).value_or(fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Unquote(Spelling(key)).value_or(fallback);
}

bool HasKey(const std::string& key) {
    return store.values.contains(key);
}

void SetInt(const std::string& key, int value) {
    Set(key, std::to_string(value));
}

void SetFloat(const std::string& key, float value) {
    char digits[32];
    // Writes the shortest digits that parse back to the same float. Infinity and NaN leave the old
    // value in place, because ReadInto would take them for damage.
    if (std::isfinite(value)) Set(key, {digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, Quote(value));
}

void Open(const fs::path& file) {
    store = {.file = file};
    std::error_code absent;
    // A missing file is a first run, which starts empty and without a warning.
    if (fs::exists(file, absent) && !ReadInto(store.values, file)) Recover();
}

void Flush() {
    if (!std::exchange(store.changed, false) || store.file.empty()) return;
    std::string text;
    for (const auto& [key, value] : store.values) text += Concat(key, " = ", value, "\n");
    text += Concat(kLastLine, "\n");
    try {
        ReplaceFile(store.file, text, Sync::Yes);
        // The spare comes second, when the main file is already on the disk, so a failure here
        // leaves that one whole.
        ReplaceFile(WithEnding(store.file, kSpareEnding), text, Sync::No);
        store.failing = false;
    } catch (const std::system_error& error) {
        // Only the first of several failures in a row is logged; a successful write arms the
        // warning again.
        if (std::exchange(store.failing, true)) return;
        Log::Warning(
            Concat("Cannot write ", store.file, " (", error.code().message(), "). Progress is not being saved."));
    }
}

void Close() {
    // Flush clears the changed mark even when it fails, so a failed write gets another try here.
    store.changed |= store.failing;
    Flush();
    store = {};
}

}  // namespace Preferences
