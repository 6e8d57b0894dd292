/*
 * The command line either cooks a content folder or, with --flat, cooks one SVG and writes it back
 * as a PNG with a summary of its cost. The exit code is 0 on success, 1 when something failed and
 * 2 for wrong arguments.
 */
#include <algorithm>
#include <iostream>

#include "Cook.h"
#include "Rasteriser.h"
#include "Sheet.h"

namespace {

constexpr int usualWidth = 1920, largestWidth = 16000;

int Usage() {
    std::cerr << "usage: cook CONTENT OUT [FILE|FOLDER...]\n       cook --flat FILE.svg OUT.png [WIDTH]\n";
    return 2;
}

int Flat(const std::vector<std::string>& arguments) {
    if (arguments.size() < 3 || arguments.size() > 4) return Usage();
    // atoi gives 0 for text that is not a number, which the range check then turns down.
    const int width = arguments.size() == 4 ? std::atoi(arguments[3].c_str()) : usualWidth;
    if (width < 1 || width > largestWidth) return Usage();
    const cook::Sheet sheet = cook::CookSheet(arguments[1]);
    cook::WritePng(cook::Compose(sheet, width), arguments[2]);

    // Counts unpacked texels, shown in millions of bytes and rounded up: a single page of 1024 by
    // 1024 prints as 5 MB.
    long texels = 0;
    size_t quads = 0;
    for (const cook::Image& page : sheet.pages) texels += page.area.Area();
    for (const cook::CookedPiece& piece : sheet.pieces) quads += piece.quads.size();
    std::cout << sheet.pieces.size() << " pieces, " << quads << " quads, " << sheet.pages.size() << " pages, "
              << std::ceil(double(texels) * sizeof(cook::Texel) / 1e6) << " MB\n";
    return 0;
}

int CookAll(const std::vector<std::string>& arguments) {
    // Without further arguments the last list is empty.
    const cook::Report report = cook::CookContent(arguments[0], arguments[1], {arguments.begin() + 2, arguments.end()});
    for (const std::string& error : report.errors) std::cerr << error << '\n';
    if (report.cooked > 0) std::cout << "Pictures cooked: " << report.cooked << '\n';
    return report.errors.empty() ? 0 : 1;
}

}  // namespace

// The try covers the whole body, so exceptions from either mode end as a message and exit code 1.
int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2) return Usage();
    if (arguments[0] == "--flat") return Flat(arguments);
    return arguments[0].starts_with('-') ? Usage() : CookAll(arguments);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
