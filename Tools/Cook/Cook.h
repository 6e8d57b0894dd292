#pragma once

#include <vector>

#include "Files.h"

namespace cook {

struct Report {
    int cooked = 0;
    std::vector<std::string> errors;
};

/// Brings `out` up to date with the pictures in `content`, or with those in the files and folders of `only`.
Report CookContent(const fs::path& content, const fs::path& out, const std::vector<fs::path>& only = {});

}  // namespace cook
