/*
 * Turns a rig's files into bones, attachments, skins, mounts and a drawing order. The steps in Run
 * depend on their order: bones come from the art first, extra bones and mounts hang from those,
 * and then aliases, slots, skins and hidden names refer to bones by name. Stems are measured last,
 * from the finished pictures. Bones refer to one another by index, and a parent is always added
 * before its children. Whatever cannot be resolved fails at the entry that named it.
 */
#include <optional>
#include <set>
#include <span>

#include "Engine/Animation/Rig.h"
#include "Engine/Animation/RigData.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Sheet.h"

namespace {

/// A list, in which one value alone counts as a list of it.
std::span<const Data> OneOrMany(const Data& data) {
    return data.IsScalar() || data.IsMap() ? std::span(&data, 1) : std::span(data.Items());
}

// A piece counts as within itself, and a null parent ends the climb with false.
bool IsWithin(const Piece* piece, const Piece* ancestor) {
    return piece && (piece == ancestor || IsWithin(piece->parent, ancestor));
}

bool IsSwitch(const Data& value) {
    return value.Text() == "on" || value.scalar == "off";
}

/// Builds all of a rig but its animations.
class BoneCompiler {
public:
    BoneCompiler(const RigFiles& files, RigData& rig) : files(files), rig(rig) {}

    void Run() {
        AddArt();
        AddExtras();
        // An alias is a second name for an existing index. It is entered before the slots, skins
        // and hidden names below, so that those may use it.
        for (const Data* alias : Section("aliases")) Name(alias->key, rig.BoneNamed(alias->Text(), *alias), *alias);
        for (const Data* slot : Section("slots")) AddAttachments(*slot);
        for (const Data* skin : Section("skins")) AddSkin(*skin);
        // These are lists of plain names rather than keyed entries, so the sections are walked
        // directly.
        for (const Data* hidden : Sections("hidden")) {
            for (const Data& name : OneOrMany(*hidden)) Hide(name);
        }
        MeasureStems();
    }

private:
    std::vector<const Data*> Sections(std::string_view name) const {
        std::vector<const Data*> sections;
        for (const Data* file : files) {
            if (const Data* section = file->Find(name)) sections.push_back(section);
        }
        return sections;
    }

    /// The entries of every file; those of slots and skins add up.
    std::vector<const Data*> Section(std::string_view name) const {
        std::vector<const Data*> entries;
        for (const Data* section : Sections(name)) {
            for (const Data& entry : section->Entries()) entries.push_back(&entry);
        }
        return entries;
    }

    /// A piece named without a sheet is on that of the rig's origin.
    List<Sprite> FindPieces(const Data& reference) const {
        // Until the first art item has set the origin there is no sheet to fall back on, and the
        // reference has to do without one.
        const Data sheet = reference.WithText(rig.origin ? rig.origin->sheet->name.Text() : "");
        return Sprite::Find(reference, rig.origin ? &sheet : nullptr);
    }

    /// The pieces that slots and skins name are not bones, wherever they are drawn.
    void SetAttachmentsAside() {
        const auto setAside = [&](const Data& reference, const std::string& slot) {
            for (const Sprite piece : FindPieces(reference)) {
                // The piece that gives a slot its name remains the bone itself. With `hand: [hand,
                // fist]` only `fist` is set aside, as long as `hand` is on the origin's sheet.
                if (piece->name != slot || piece->sheet != rig.origin->sheet) asides.insert(&*piece);
            }
        };
        for (const Data* slot : Section("slots")) {
            for (const Data& item : OneOrMany(*slot)) {
                for (const Data& each : item.IsMap() ? item.Entries() : OneOrMany(item)) setAside(each, slot->key);
            }
        }
        for (const Data* skin : Section("skins")) {
            for (const Data& outfit : skin->Entries()) {
                // An outfit may also be `on`, `off` or the name of an attachment. Only a text with
                // a `#` or the name of a piece on the origin's sheet is looked up as a picture
                // here.
                const bool isPiece =
                    outfit.Text().find('#') != std::string::npos || rig.origin->sheet->Find(outfit.scalar);
                if (isPiece) setAside(outfit, outfit.key);
            }
        }
    }

    void AddArt() {
        const std::vector<const Data*> arts = Sections("art");
        // Art does not add up over the files: the last file that has any decides alone.
        const Data& art = arts.empty() ? (*files.back())["art"] : *arts.back();
        std::vector<const Piece*> roots;
        for (const Data& item : OneOrMany(art)) {
            for (const Sprite piece : FindPieces(item)) roots.push_back(&*piece);
            // Set within the loop, so that the second and later items may leave out the sheet and
            // mean that of the first root.
            rig.origin = roots.front();
        }
        if (roots.empty()) art.Fail("a rig needs a piece");
        SetAttachmentsAside();

        std::set<const Sheet*> sheets;
        for (const Piece* root : roots) {
            // One walk over a sheet serves all the roots on it. A second walk would start with an
            // empty `bones`, add the same pieces again and fail on their names.
            if (!sheets.insert(root->sheet).second) continue;
            std::map<const Piece*, int> bones;
            for (const Piece& piece : root->sheet->pieces) {
                const int bone = AddPiece(&piece, roots, bones, art);
                // Drawing follows the order of the sheet, while indices follow parentage. If `arm`
                // is listed before its parent `body`, then `body` becomes bone 0 and `arm` bone 1,
                // but the drawing order is 1, 0.
                if (bone != kNone) rig.drawOrder.push_back(bone);
            }
        }
    }

    /// The bone of a piece that is in `bones` or `roots` or inside one of them, added after its parent's.
    int AddPiece(const Piece* piece, const std::vector<const Piece*>& roots, std::map<const Piece*, int>& bones,
                 const Data& where) {
        // Known pieces are looked up before anything else, because AddExtraBone enters its picture
        // in `bones` beforehand and passes no roots. What lies inside a piece that was set aside
        // finds no parent here, and so is left out too unless it is a root.
        if (const auto known = bones.find(piece); known != bones.end()) return known->second;
        if (!piece || asides.contains(piece)) return kNone;
        const int parent = AddPiece(piece->parent, roots, bones, where);
        if (parent == kNone && !std::ranges::count(roots, piece)) return kNone;
        return bones[piece] = AddBone({.name = piece->name, .parent = parent, .pivot = piece->pivot}, piece, where);
    }

    int AddBone(Bone bone, const Piece* picture, const Data& where) {
        // Each bone has an own attachment, even without a picture, since later steps index
        // `kOwnAttachment` unchecked. Bones copied from a mounted rig bring theirs along and keep
        // it.
        if (bone.attachments.empty()) bone.attachments.push_back({.name = picture ? picture->name : bone.name});
        if (picture && !picture->quads.empty()) bone.attachments[kOwnAttachment].pieces.push_back(picture);
        const int index = static_cast<int>(rig.bones.size());
        // The name is registered under the index that the push below will fill, so nothing may add
        // a bone in between.
        Name(bone.name, index, where);
        rig.bones.push_back(std::move(bone));
        return index;
    }

    void Name(const std::string& name, int bone, const Data& where) {
        if (!rig.boneIndices.try_emplace(name, bone).second) where.Fail("there are two bones named '" + name + "'");
    }

    /// Bones and mounts may hang from one another in any order.
    void AddExtras() {
        std::vector<const Data*> waiting;
        for (const Data* section : Sections("bones")) Overlay(waiting, *section);
        for (const Data* section : Sections("mounts")) Overlay(waiting, *section);
        const auto missing = [&](const Data* extra) -> const Data* {
            for (const char* key : {"parent", "before", "after"}) {
                const Data* name = extra->Find(key);
                if (name && rig.FindBone(name->Text()) == kNone) return name;
            }
            return nullptr;
        };
        // Each round adds the first entry whose named bones all exist. If `hat` hangs from `hook`
        // but is written before it, `hook` is added first and `hat` in the next round.
        while (!waiting.empty()) {
            const auto next = std::ranges::find(waiting, nullptr, missing);
            // Nothing that waits can be added, because a name is unknown or the entries wait for
            // one another. Looking up the first missing name raises the error at the place where
            // it is written.
            if (next == waiting.end()) rig.BoneNamed(missing(waiting[0])->scalar, *missing(waiting[0]));
            (*next)->Find("rig") ? AddMount(**next) : AddExtraBone(**next);
            waiting.erase(next);
        }
    }

    /// From the picture that a bone shows to the rig's, at rest.
    Affine Rest(int index) const {
        if (index == kNone) return {};
        const Bone& bone = rig.bones[index];
        return Rest(bone.parent) * bone.outer * bone.inner;
    }

    /// A bone that carries `picture`, if any, by its pivot.
    Bone ReadPlacement(const Data& data, const Piece* picture) const {
        // The pivot comes from the first of these that applies: `at`, the picture's own pivot if
        // it is on the origin's sheet, the parent's pivot, the origin's pivot. A `parent` must
        // already be a bone, which AddExtras sees to.
        Bone bone{.name = data.key, .pivot = rig.origin->pivot};
        if (const Data* parent = data.Find("parent")) {
            bone.parent = rig.FindBone(parent->Text());
            const Bone& above = rig.bones[bone.parent];
            // A pivot is given in the space between `outer` and `inner`, so the parent's `inner`
            // is left out when its pivot is brought into the rig's picture.
            bone.pivot = Rest(above.parent) * above.outer * above.pivot;
            // Cancels the parent's placement at rest, so that `pivot` and `inner` can be given in
            // the coordinates of the rig's picture whatever the parent is.
            bone.outer = Rest(bone.parent).Inverse();
        }
        if (const Data* at = data.Find("at")) {
            const Piece* point = rig.origin->sheet->Find(at->scalar);
            // `at` is either the name of a piece on the origin's sheet, whose pivot is taken, or a
            // pair of coordinates.
            bone.pivot = point ? point->pivot : at->Pair();
        } else if (picture && picture->sheet == rig.origin->sheet) {
            bone.pivot = picture->pivot;
        }
        if (picture) {
            const Data* angle = data.Find("angle");
            const Data* scale = data.Find("scale");
            // Read from the right: the picture's pivot moves to zero, the picture is scaled and
            // turned there, then it goes to the bone's pivot. A picture pivot at 5, 5 thus lands
            // on a bone pivot at 20, 30 at any angle.
            bone.inner = Affine::Of(bone.pivot, angle ? angle->Float() : 0, scale ? scale->Pair() : Vec2(1)) *
                         Affine::Of(-picture->pivot);
        }
        return bone;
    }

    void AddExtraBone(const Data& data) {
        data.AllowOnly({"parent", "at", "art", "angle", "scale", "before", "after"});
        const Data* art = data.Find("art");
        const Piece* picture = art ? &*FindPieces(*art)[0] : nullptr;
        const int root = AddBone(ReadPlacement(data, picture), picture, data);
        if (!picture) return Insert({root}, data);

        std::vector<int> slots;
        // With no roots given, only this picture and the pieces inside it become bones. The
        // picture returns its known index, so it takes its place among them in the order of the
        // sheet.
        std::map<const Piece*, int> bones{{picture, root}};
        for (const Piece& piece : picture->sheet->pieces) {
            if (const int bone = AddPiece(&piece, {}, bones, data); bone != kNone) slots.push_back(bone);
        }
        Insert(slots, data);
    }

    void AddMount(const Data& data) {
        data.AllowOnly({"rig", "parent", "at", "angle", "scale", "before", "after", "base", "skin"});
        // The mounts and base loops keep pointers into the guest, so it must live as long as this
        // rig.
        const RigData& guest = *Rig::Follow(data["rig"]);
        const int mount = AddBone(ReadPlacement(data, guest.origin), nullptr, data);
        const int first = mount + 1;
        const std::string prefix = data.key + "/";
        rig.mounts[mount] = &guest;

        // The guest's `kNone` becomes the mount's own index.
        for (Bone bone : guest.bones) {
            bone.name = prefix + bone.name;
            // With the mount at index 7, `first` is 8: the parent of a guest's root goes from -1
            // to 7, and a parent of 2 becomes 10. This holds only while the guest's bones are
            // added in their order and without a gap.
            bone.parent += first;
            bone.mount += first;
            AddBone(std::move(bone), nullptr, data);
        }
        // AddBone has already entered the bones' own names, which stay as they are. What this adds
        // is the guest's aliases.
        for (const auto& [name, bone] : guest.boneIndices) rig.boneIndices.try_emplace(prefix + name, first + bone);
        for (const auto& [bone, inner] : guest.mounts) rig.mounts[first + bone] = inner;
        for (const auto& [bone, clip] : guest.baseLoops) rig.baseLoops.push_back({first + bone, clip});
        // A loop is filed under the guest's first bone, not under the mount; the cue sheets of an
        // animation do the same.
        if (const Data* base = data.Find("base"))
            rig.baseLoops.push_back({first, &guest.ClipNamed(base->Text(), *base)});
        // Skins of the same name are merged, so one name dresses the rig and what is mounted on
        // it. The attachment indices need no shift, because the bones were copied with their
        // attachments.
        for (const auto& [name, outfits] : guest.skins) {
            std::vector<RigData::Outfit>& skin = rig.skins[name];
            for (const auto& [bone, attachment] : outfits) skin.push_back({first + bone, attachment});
        }
        if (const Data* skin = data.Find("skin")) WearForGood(guest, first, *skin);

        std::vector<int> slots{mount};
        for (const int bone : guest.drawOrder) slots.push_back(first + bone);
        Insert(slots, data);
    }

    // Changes only the copied bones of this mount; the guest, and other mounts of it, keep their
    // looks.
    void WearForGood(const RigData& guest, int first, const Data& name) {
        const auto skin = guest.skins.find(name.Text());
        if (skin == guest.skins.end()) name.Fail(guest.file + " has no skin '" + name.scalar + "'");
        for (const auto& [index, attachment] : skin->second) {
            Bone& bone = rig.bones[first + index];
            if (attachment == kNone || attachment == kOwnAttachment) {
                bone.hidden = attachment == kNone;
            } else {
                // Only the pieces and the shift are replaced. The own attachment keeps its name
                // and index, so whatever shows it now shows the skin's picture.
                bone.attachments[kOwnAttachment].pieces = bone.attachments[attachment].pieces;
                bone.attachments[kOwnAttachment].shift = bone.attachments[attachment].shift;
            }
        }
    }

    bool Descends(int bone, int ancestor) const {
        return bone != kNone && (bone == ancestor || Descends(rig.bones[bone].parent, ancestor));
    }

    /// Puts new slots in the drawing order: in front, unless `before` or `after` names a place.
    void Insert(const std::vector<int>& slots, const Data& data) {
        std::vector<int>& order = rig.drawOrder;
        // A bone without a picture stands for all that is inside it.
        const auto standsFor = [&](const Data& name) {
            // The name is looked up once, when the test is made, and must belong to a bone;
            // AddExtras has checked that.
            return [this, named = rig.FindBone(name.Text())](int bone) {
                return rig.bones[named].HasPicture() ? bone == named : Descends(bone, named);
            };
        };
        auto place = order.end();
        // Takes the first match, and `after` the last, so that a group is never split. In the
        // order 3, 5, 6, 9, with a pictureless bone around 5 and 6, `before` leads to the place
        // ahead of 5 and `after` to that ahead of 9. If both are given, `after` wins.
        if (const Data* before = data.Find("before")) place = std::ranges::find_if(order, standsFor(*before));
        if (const Data* after = data.Find("after")) {
            place = std::find_if(order.rbegin(), order.rend(), standsFor(*after)).base();
        }
        order.insert(place, slots.begin(), slots.end());
    }

    int Attach(int index, const std::string& name, const Piece& picture) {
        Bone& bone = rig.bones[index];
        Attachment attachment{.name = name};
        for (const Piece& piece : picture.sheet->pieces) {
            if (!piece.quads.empty() && IsWithin(&piece, &picture)) attachment.pieces.push_back(&piece);
        }
        // Refers into the list that grows at the end of this method, so it must not be used after
        // the push.
        const std::vector<const Piece*>& own = bone.attachments[kOwnAttachment].pieces;
        const bool drawnInPlace = picture.sheet == (own.empty() ? rig.origin : own[0])->sheet;
        // A picture from another sheet has its own coordinates, so its pivot is moved onto the
        // bone's. With a bone pivot at 40, 10, an `inner` that changes nothing and a picture pivot
        // at 8, 8, the shift is 32, 2.
        if (!drawnInPlace) attachment.shift = bone.inner.Inverse() * bone.pivot - picture.pivot;
        bone.attachments.push_back(std::move(attachment));
        return static_cast<int>(bone.attachments.size()) - 1;
    }

    void AddAttachments(const Data& slot) {
        const int bone = rig.BoneNamed(slot.key, slot);
        for (const Data& item : OneOrMany(slot)) {
            if (item.IsMap()) {
                // In a map the key names the attachment, and just the first piece found is used.
                // Otherwise every piece found is attached under its own name.
                for (const Data& named : item.Entries()) Attach(bone, named.key, *FindPieces(named)[0]);
            } else {
                for (const Sprite piece : FindPieces(item)) Attach(bone, piece->name, *piece);
            }
        }
    }

    void AddSkin(const Data& data) {
        std::vector<RigData::Outfit>& skin = rig.skins[data.key];
        for (const Data& outfit : data.Entries()) {
            const int bone = rig.BoneNamed(outfit.key, outfit);
            int attachment = outfit.Text() == "on" ? kOwnAttachment : rig.FindAttachment(bone, outfit.scalar);
            // `off` stays at `kNone`, which stands for showing nothing. Any other text that names
            // no attachment yet is taken as a piece and attached under that text.
            if (attachment == kNone && !IsSwitch(outfit)) {
                attachment = Attach(bone, outfit.scalar, *FindPieces(outfit)[0]);
            }
            skin.push_back({bone, attachment});
        }
    }

    void Hide(const Data& pattern) {
        // A name without a `*` must belong to a bone, so a misspelt one fails instead of hiding
        // nothing. It may also be an alias, which the comparison with `bone.name` below would
        // miss.
        if (pattern.Text().find('*') == std::string::npos)
            rig.bones[rig.BoneNamed(pattern.scalar, pattern)].hidden = true;
        for (Bone& bone : rig.bones) bone.hidden |= MatchesPattern(pattern.scalar, bone.name);
    }

    void MeasureStems() {
        std::vector<std::optional<Rect>> contents(rig.bones.size());
        // Children have higher indices than their parents, so going backwards completes the
        // contents of a bone before its turn comes.
        for (int i = static_cast<int>(rig.bones.size()) - 1; i >= 0; --i) {
            Bone& bone = rig.bones[i];
            const Attachment& own = bone.attachments[kOwnAttachment];
            std::optional<Rect> bounds = contents[i];
            // A picture of its own outweighs what the bone carries; the contents count only for a
            // bone without one.
            if (!own.pieces.empty()) bounds = Affine::Of(own.shift) * own.pieces[0]->bounds;
            if (!bounds) continue;

            const Rect around = bone.inner * *bounds;
            const Vec2 toCentre = around.Center() - bone.pivot;
            // With the centre almost on the pivot there is no usable direction, and dividing by a
            // length near zero is avoided.
            const Vec2 direction = Length(toCentre) < 1 ? Vec2(0, -1) : Normalized(toCentre);
            // The stem runs from the pivot through the centre and on by the rectangle's half
            // extent in that direction. For a pivot at 0, 0 and a rectangle from -2, 0 to 2, 10,
            // the centre is 5 away and half the height is 5, so the stem is 0, 10.
            bone.stem = direction * (Length(toCentre) + glm::dot(glm::abs(direction), around.Size() / 2.0f));

            if (bone.parent == kNone) continue;
            std::optional<Rect>& above = contents[bone.parent];
            // The first child is joined with itself, so no empty rectangle at zero widens the
            // result.
            above = (bone.outer * around).Joined(above.value_or(bone.outer * around));
        }
    }

    const RigFiles& files;
    RigData& rig;
    // Filled before the first bone is made, since AddPiece relies on it.
    std::set<const Piece*> asides;
};

}  // namespace

void CompileBones(const RigFiles& files, RigData& rig) {
    BoneCompiler(files, rig).Run();
}
