#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Files.h"

namespace cook {

/// A mistake in a picture; the message starts with its file and line.
class PictureError : public std::runtime_error {
public:
    PictureError(const fs::path& file, long line, const std::string& message);
};

struct SvgFile;
using Attributes = std::map<std::string, std::string, std::less<>>;

/// An XML element, with its `style` spread over its attributes. Character data is an element without a tag.
struct Element {
    const std::string* Find(std::string_view name) const;
    std::string Text(std::string_view name, std::string_view fallback = "") const;
    std::vector<double> Numbers(std::string_view name) const;
    /// A percentage is taken of `whole`.
    double Number(std::string_view name, double fallback = 0, double whole = 1) const;
    [[noreturn]] void Fail(const std::string& message) const;

    std::string tag;
    std::string characters;
    Attributes attributes;
    std::vector<Element> children;
    const SvgFile* file = nullptr;
    long line = 0;
};

struct SvgFile {
    fs::path path;
    uint64_t hash = 0;
    Element root;
    std::map<std::string, const Element*> ids;
};

/// The files that one picture is made from, each read when first referred to.
class SvgLibrary {
public:
    const SvgFile& Open(const fs::path& path);
    /// What `#id` or `other.svg#id` means where `from` says it.
    const Element& Resolve(const Element& from, const std::string& reference);
    const std::map<fs::path, std::unique_ptr<SvgFile>>& Files() const { return files; }

private:
    std::map<fs::path, std::unique_ptr<SvgFile>> files;
};

/// Reads the numbers and letters of an attribute, and blames its element for anything else.
class Scanner {
public:
    Scanner(const Element& element, std::string_view attribute);

    bool AtEnd();
    bool AtNumber();
    bool Take(std::string_view word);
    char Letter();
    double Number();
    [[noreturn]] void Fail() const;

private:
    const Element& element;
    std::string_view attribute;
    std::string_view rest;
};

}  // namespace cook
