/*
 * Turns names written in content files into assets on disk under one root folder. `From` splits a
 * reference into folder and name, `Match` lists the files that fit, and `Follow` loads the YAML
 * file through `Data::Load`. Names with a `*` go through sorted listings kept per folder and
 * ending, so `SetFolders` has to come first.
 */
#include "Engine/Core/Content.h"

#include <map>
#include <mutex>

#include "Engine/Core/Strings.h"

namespace fs = std::filesystem;

namespace {

fs::path rootFolder;
fs::path cookedFolder;

std::mutex listingMutex;
std::map<std::pair<fs::path, std::string>, List<std::string>> listings;

/// The names of a folder's files with that ending. A scene asks for the same long list dozens of times.
const List<std::string>& Listing(const fs::path& folder, const std::string& ending) {
    const std::lock_guard lock(listingMutex);
    // The entry is made before the folder is read, so a missing folder is remembered as an empty
    // list too. Map nodes stay put, so the returned reference holds until `SetFolders` clears the
    // listings.
    const auto [listing, isNew] = listings.try_emplace({folder, ending});
    if (!isNew) return listing->second;
    std::error_code absent;
    for (const fs::path& file : fs::directory_iterator(folder, absent)) {
        if (file.extension() == ending) listing->second.push_back(file.stem());
    }
    std::ranges::sort(listing->second, NaturalLess);
    return listing->second;
}

}  // namespace

AssetName AssetName::From(const Data& reference) {
    const std::string& text = reference.Text();
    // `Shared/hero` splits at its first slash; a bare `hero` said in `Shared/Rigs/a.yaml` gets
    // `Shared`, the first part of that path.
    const size_t slash = text.find('/');
    if (slash != text.npos) return {text.substr(0, slash), text.substr(slash + 1)};
    return {std::string(reference.file.substr(0, reference.file.find('/'))), text};
}

namespace Content {

void SetFolders(fs::path root, fs::path cooked) {
    rootFolder = std::move(root);
    cookedFolder = std::move(cooked);
    listings.clear();
}

const fs::path& Root() {
    return rootFolder;
}

const fs::path& Cooked() {
    return cookedFolder;
}

List<AssetName> Match(const AssetName& pattern, const std::string& subfolder, const std::string& ending) {
    List<AssetName> names;
    std::error_code absent;
    // A plain name is looked up on disk each time, past the listings, and yields one asset or
    // none.
    if (pattern.name.find('*') == std::string::npos) {
        if (fs::is_regular_file(rootFolder / pattern.File(subfolder, ending), absent)) names.push_back(pattern);
        return names;
    }
    for (const std::string& name : Listing(rootFolder / pattern.folder / subfolder, ending)) {
        if (MatchesPattern(pattern.name, name)) names.push_back({pattern.folder, name});
    }
    return names;
}

const Data& Follow(const Data& reference, const std::string& subfolder) {
    const AssetName name = AssetName::From(reference);
    const std::string file = name.File(subfolder, ".yaml");
    if (Match(name, subfolder, ".yaml").empty()) reference.Fail("there is no " + file);
    return Data::Load(file);
}

}  // namespace Content
