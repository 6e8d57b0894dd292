#include "Engine/Core/Content.h"

#include "Engine/Core/Strings.h"

namespace fs = std::filesystem;

namespace {

fs::path rootFolder;
fs::path cookedFolder;

}  // namespace

AssetName AssetName::From(const Data& reference) {
    const std::string& text = reference.Text();
    const size_t slash = text.find('/');
    if (slash != text.npos) return {text.substr(0, slash), text.substr(slash + 1)};
    return {std::string(reference.file.substr(0, reference.file.find('/'))), text};
}

namespace Content {

void SetFolders(fs::path root, fs::path cooked) {
    rootFolder = std::move(root);
    cookedFolder = std::move(cooked);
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
    if (pattern.name.find('*') == std::string::npos) {
        if (fs::is_regular_file(rootFolder / pattern.File(subfolder, ending), absent)) names.push_back(pattern);
        return names;
    }
    for (const fs::path& file : fs::directory_iterator(rootFolder / pattern.folder / subfolder, absent)) {
        const std::string name = file.stem();
        if (file.extension() == ending && MatchesPattern(pattern.name, name)) names.push_back({pattern.folder, name});
    }
    std::ranges::sort(names, NaturalLess, &AssetName::name);
    return names;
}

const Data& Follow(const Data& reference, const std::string& subfolder) {
    const AssetName name = AssetName::From(reference);
    const std::string file = name.File(subfolder, ".yaml");
    if (Match(name, subfolder, ".yaml").empty()) reference.Fail("there is no " + file);
    return Data::Load(file);
}

}  // namespace Content
