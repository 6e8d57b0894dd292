/*
 * Text helpers that split, match, order and name things, returning their results by value.
 */
#include "Engine/Core/Strings.h"

#include <cxxabi.h>
#include <fnmatch.h>

#include <cstring>
#include <memory>

List<std::string> Split(std::string_view text, std::string_view separators) {
    List<std::string> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
        // After the last word `end` is npos, and a search from there finds nothing, which ends the
        // loop.
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

bool MatchesPattern(std::string_view pattern, std::string_view text) {
    if (pattern.find('*') == pattern.npos) return pattern == text;
    // With no flags set, the star also runs across slashes.
    return fnmatch(std::string(pattern).c_str(), std::string(text).c_str(), 0) == 0;
}

bool NaturalLess(std::string_view a, std::string_view b) {
    return strverscmp(std::string(a).c_str(), std::string(b).c_str()) < 0;
}

std::string TypeName(const std::type_info& type) {
    // The demangler's buffer comes from malloc, hence `free`. It is null on failure, and then the
    // raw name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return name ? name.get() : type.name();
}
