#pragma once

#include <filesystem>
#include <string>

#include "Engine/Core/Data.h"
#include "Engine/Core/List.h"

/// The full name of a picture, rig, sound or prefab: `Shared/hero`.
struct AssetName {
    std::string folder;
    std::string name;

    /// A name without a folder belongs to the folder of the file that says it.
    static AssetName From(const Data& reference);

    std::string Text() const { return folder + "/" + name; }
    /// From the content root: `File("Rigs", ".yaml")` is `Shared/Rigs/hero.yaml`.
    std::string File(const std::string& subfolder, const std::string& ending) const {
        return folder + "/" + subfolder + "/" + name + ending;
    }
    auto operator<=>(const AssetName&) const = default;
};

/// Where the game's files are.
namespace Content {

void SetFolders(std::filesystem::path root, std::filesystem::path cooked);
const std::filesystem::path& Root();
const std::filesystem::path& Cooked();

/// The assets whose files exist and whose names fit `pattern` (with `*`), in natural order.
List<AssetName> Match(const AssetName& pattern, const std::string& subfolder, const std::string& ending);

/// The YAML file that `reference` names; fails at the reference when there is none.
const Data& Follow(const Data& reference, const std::string& subfolder);

}  // namespace Content
