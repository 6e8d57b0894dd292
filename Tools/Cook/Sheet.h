#pragma once

#include <map>

#include "Files.h"
#include "Image.h"

namespace cook {

struct Quad {
    size_t page = 0;
    Box place;
    Rect texels;
};

struct CookedPiece {
    std::string name;
    std::string parent;
    Point pivot;
    Box bounds;
    std::vector<Quad> quads;
    Mask hit;
    /// Of a large piece, a letter for each cell of `coverPlace`: clear, partly drawn or solid.
    Plane<char> cover;
    Box coverPlace;
};

/// A cooked picture.
struct Sheet {
    Box view;
    std::vector<CookedPiece> pieces;
    std::vector<Image> pages;
    std::map<fs::path, uint64_t> sources;  ///< Each file that was read, with its hash.
};

Sheet CookSheet(const fs::path& svg);
std::string PageFile(const std::string& sheetName, size_t page);
/// The text of the `.sheet` file.
std::string IndexOf(const Sheet& sheet, const std::string& sheetName);
/// The pieces put back together from their pages, over mid grey.
Image Compose(const Sheet& sheet, int width);

}  // namespace cook
