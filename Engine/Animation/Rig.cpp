/*
 * Compiles rig files on first use, keeps them in a shared map and looks up their parts by name.
 * Follow is the way in: it holds the lock while Compile gathers the chain of extended files and
 * fills one RigData from it. A Rig is just a pointer to such an entry, which stays in place once
 * it has compiled.
 */
#include "Engine/Animation/Rig.h"

#include <memory>
#include <mutex>

#include "Engine/Animation/RigData.h"
#include "Engine/Core/Strings.h"

namespace {

// Recursive, because compiling a rig compiles those that it mounts.
std::recursive_mutex mutex;
// A rig that is being compiled has a null entry.
std::map<const Data*, std::unique_ptr<RigData>> compiled;

std::unique_ptr<RigData> Compile(const Data& file) {
    RigFiles files{&file};
    // The front is the most basic file so far, so each base goes before those that extend it. The
    // file itself is in the list from the start, which also catches one that extends itself
    // directly.
    while (const Data* extends = files.front()->Find("extends")) {
        const Data* base = &Content::Follow(*extends, "Rigs");
        if (std::ranges::count(files, base)) extends->Fail("a rig cannot extend itself");
        files.insert(files.begin(), base);
    }
    for (const Data* each : files) {
        each->AllowOnly({"extends", "art", "hidden", "slots", "aliases", "skins", "bones", "mounts", "animations"});
    }
    auto rig = std::make_unique<RigData>();
    rig->file = file.file;
    CompileBones(files, *rig);
    CompileClips(files, *rig);
    return rig;
}

}  // namespace

Rig Rig::Follow(const Data& reference) {
    const Data& file = Content::Follow(reference, "Rigs");
    const std::lock_guard lock(mutex);
    // The null entry goes in before compiling, so that a mount leading back here finds it. Other
    // threads wait at the lock and cannot mistake it for a cycle. Entries that nested calls add to
    // the map leave this iterator valid.
    const auto [entry, isNew] = compiled.try_emplace(&file);
    if (!isNew && !entry->second) reference.Fail("a rig cannot mount itself");
    try {
        if (isNew) entry->second = Compile(file);
    } catch (...) {
        // Without this, the null entry would stay and the next call would report a rig that mounts
        // itself instead of the real error.
        compiled.erase(entry);
        throw;
    }
    return Rig(*entry->second);
}

// The list is never empty on return, since a pattern without matches fails.
List<Rig> Rig::Match(const Data& reference, const FieldContext&) {
    const AssetName pattern = AssetName::From(reference);
    List<Rig> rigs;
    for (const AssetName& name : Content::Match(pattern, "Rigs", ".yaml")) {
        rigs.push_back(Follow(reference.WithText(name.Text())));
    }
    if (rigs.empty()) reference.Fail("there is no " + pattern.File("Rigs", ".yaml"));
    return rigs;
}

const Piece& Rig::Origin() const {
    return *(*this)->origin;
}

const RigData& Rig::operator*() const {
    if (!data) throw std::logic_error("used an empty Rig");
    return *data;
}

int RigData::FindBone(std::string_view name) const {
    const auto found = boneIndices.find(name);
    return found == boneIndices.end() ? kNone : found->second;
}

int RigData::BoneNamed(std::string_view name, const Data& where) const {
    const int bone = FindBone(name);
    if (bone == kNone) where.Fail(Concat(file, " has no bone '", name, "'"));
    return bone;
}

// Names of attachments come first. Failing that, the name or an alias of the bone itself stands
// for its own attachment.
int RigData::FindAttachment(int bone, std::string_view name) const {
    const std::vector<Attachment>& attachments = bones[bone].attachments;
    const auto found = std::ranges::find(attachments, name, &Attachment::name);
    if (found != attachments.end()) return static_cast<int>(found - attachments.begin());
    return FindBone(name) == bone ? kOwnAttachment : kNone;
}

const Clip* RigData::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    // The pointer leads into `clips`, so it holds only while that vector is not changed.
    return found == clips.end() ? nullptr : &*found;
}

const Clip& RigData::ClipNamed(std::string_view name, const Data& where) const {
    const Clip* clip = FindClip(name);
    if (!clip) where.Fail(Concat(file, " has no animation '", name, "'"));
    return *clip;
}

void Overlay(std::vector<const Data*>& entries, const Data& map) {
    for (const Data& entry : map.Entries()) {
        // A replaced entry keeps its place and a new one goes to the end: laying b and c over a
        // and b gives a, the new b, c.
        const auto known = std::ranges::find(entries, entry.key, &Data::key);
        (known == entries.end() ? entries.emplace_back() : *known) = &entry;
    }
}
