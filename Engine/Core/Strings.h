#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <typeinfo>

#include "Engine/Core/List.h"

/// Writes its arguments one after another: `Concat("Level ", 3)`.
template <class... Values>
std::string Concat(const Values&... values) {
    std::ostringstream text;
    (text << ... << values);
    return text.str();
}

/// The non-empty stretches between any of the separators.
List<std::string> Split(std::string_view text, std::string_view separators = " ");

/// Whether `text` fits a pattern in which `*` stands for any stretch.
bool MatchesPattern(std::string_view pattern, std::string_view text);

/// Orders names as people count: "gear2" before "gear10".
bool NaturalLess(std::string_view a, std::string_view b);

std::string TypeName(const std::type_info& type);
