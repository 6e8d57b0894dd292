/*
 * Turns the animations of a rig's files into clips of channels, events and cue sheets.
 * CompileClips lists the animations, Gather collects the entries of each along with those of its
 * model, and a ClipCompiler compiles them one by one. Bones, attachments and mounts are looked up
 * in the rig, so it must already have them.
 */
#include <span>

#include "Engine/Animation/RigData.h"
#include "Engine/Core/Strings.h"

namespace {

using Property = Clip::Property;
using Words = List<std::string>;

// In the order of `Clip::Property` and of `Curve::Ease`.
const Words kProperties = Split("rotate move at scale bend reach flip alpha tint show order");
const Words kEases = Split("smooth linear step in out inout back bounce elastic");

struct Timed {
    float time;
    const Data* value;
};

/// A map from times to values; one value alone is at 0.
std::vector<Timed> ReadKeys(const Data& data) {
    if (!data.IsMap()) return {{0, &data}};
    std::vector<Timed> keys;
    for (const Data& entry : data.Entries()) {
        const float time = entry.WithText(entry.key).Float();
        // Times must rise strictly, so two keys at the same time fail as well. Curve divides by
        // the span between neighbours and relies on this.
        if (time < 0 || (!keys.empty() && time <= keys.back().time))
            entry.Fail("the key at " + entry.key + " is out of order");
        keys.push_back({time, &entry});
    }
    if (keys.empty()) data.Fail("'" + data.key + "' has no keys");
    return keys;
}

/// `12 -4 out` and `[12, -4, out]` are the same.
Words ReadWords(const Data& data) {
    // Only one of the two sources yields words: a sequence skips the split, and a single text has
    // no items to add.
    Words words = data.IsSequence() ? Words() : Split(data.Text());
    for (const Data& item : data.items) words.push_back(item.Text());
    if (words.empty()) data.Fail("expected a value");
    return words;
}

/// Compiles one animation from its entries.
class ClipCompiler {
public:
    ClipCompiler(const RigData& rig, Clip& clip) : rig(rig), clip(clip) {}

    void Run(const std::vector<const Data*>& entries) {
        // Comes first, because events are checked against the length, waves are divided by it and
        // curves compare their last key with it.
        ReadLength(entries);
        for (const Data* entry : entries) {
            if (entry->key == "events") {
                ReadEvents(*entry);
            } else if (entry->key != "length") {
                ReadChannel(*entry);
            }
        }
    }

private:
    void ReadLength(const std::vector<const Data*>& entries) {
        const auto given = std::ranges::find(entries, "length", &Data::key);
        if (given != entries.end()) {
            clip.length = (*given)->Float();
            if (clip.length < 0) (*given)->Fail("a length cannot be negative");
            return;
        }
        // Without a given length, the latest key of any entry ends the animation: a curve up to
        // 0.4 and an event at 0.9 give 0.9. A single value or a wave counts as a key at 0 and adds
        // nothing.
        for (const Data* entry : entries) clip.length = std::max(clip.length, ReadKeys(*entry).back().time);
    }

    void ReadEvents(const Data& data) {
        for (const auto& [time, names] : ReadKeys(data)) {
            if (time > clip.length) names->Fail("the event comes after the animation's end");
            if (!names->IsSequence()) clip.events.push_back({time, names->Text()});
            for (const Data& name : names->items) clip.events.push_back({time, name.Text()});
        }
    }

    void ReadChannel(const Data& data) {
        // The last dot separates the property, so a bone's name may contain dots:
        // `arm.left.rotate` turns the bone `arm.left`.
        const size_t dot = data.key.rfind('.');
        if (dot == std::string::npos) data.Fail("unknown key '" + data.key + "'; a channel is bone.property");
        const int bone = rig.BoneNamed(data.key.substr(0, dot), data);
        const std::string name = data.key.substr(dot + 1);
        // Not a property of the bone, so it is handled before the list of properties is consulted.
        if (name == "play") return ReadCues(bone, data);
        if (!kProperties.Contains(name)) data.Fail("unknown channel '" + name + "'");

        const auto property = static_cast<Property>(kProperties.IndexOf(name));
        const int parent = rig.bones[bone].parent;
        if (property == Property::Reach && (parent == kNone || rig.bones[parent].parent == kNone)) {
            data.Fail("a bone that reaches needs two bones above it");
        }
        if (property == Property::Rotate) ReleaseLimb(bone);
        const bool isWave = data.scalar.starts_with("wave ");
        clip.channels.push_back({bone, property, isWave ? ReadWave(property, data) : ReadCurve(bone, property, data)});
    }

    // Collects each bone that has `turned` as its parent or grandparent, the two bones that a
    // reach needs above it.
    void ReleaseLimb(int turned) {
        // Children come after their parents, so the search can start behind `turned`. In a chain
        // 1, 2, 3, turning 1 enters 2 and 3, and turning 2 enters 3 again, so `released` may hold
        // a bone twice.
        for (int i = turned + 1; i < std::ssize(rig.bones); ++i) {
            const int parent = rig.bones[i].parent;
            if (parent == turned || (parent != kNone && rig.bones[parent].parent == turned)) clip.released.push_back(i);
        }
    }

    Curve ReadWave(Property property, const Data& data) const {
        if (property != Property::Rotate && property != Property::Bend) data.Fail("only rotate and bend take a wave");
        // The number of cycles is divided by the length below, so it cannot be 0.
        if (clip.length == 0) data.Fail("an animation with a wave needs a length");
        const Words words = ReadWords(data);
        if (words.Count() < 3 || words.Count() > 4) data.Fail("expected: wave amplitude cycles [phase]");
        const auto number = [&](int i) { return i < words.Count() ? data.WithText(words[i]).Float() : 0; };
        // Cycles are counted over the whole animation: `wave 10 2` in a clip of 4 seconds gives
        // 0.5 cycles per second. A whole number of cycles ends where it began, so a loop has no
        // jump. A phase left out is 0.
        return Curve::Wave(number(1), number(2) / clip.length, number(3));
    }

    Curve ReadCurve(int bone, Property property, const Data& data) const {
        std::vector<Curve::Key> keys;
        for (const auto& [time, value] : ReadKeys(data)) {
            Words words = ReadWords(*value);
            int ease = 0;
            // The last word is an easing only if a value precedes it. `12 -4 out` becomes the
            // point 12, -4 with Out, while a lone `step` can still be an attachment's name.
            if (words.Count() > 1 && kEases.Contains(words.back())) {
                ease = kEases.IndexOf(words.back());
                words.pop_back();
            }
            // Nothing lies between two attachments or two places in the order, so these always
            // step, whatever easing is written.
            const bool jumps = property == Property::Show || property == Property::Order;
            keys.push_back({time, ReadValue(bone, property, words, *value),
                            jumps ? Curve::Ease::Step : static_cast<Curve::Ease>(ease)});
        }
        return Curve(std::move(keys), clip.length);
    }

    glm::vec4 ReadValue(int bone, Property property, const Words& words, const Data& where) const {
        const bool isPoint = property == Property::Move || property == Property::At || property == Property::Reach;
        const bool isPair = isPoint || property == Property::Scale;
        if (words.Count() > (isPair ? 2 : 1)) where.Fail("'" + words.back() + "' is neither expected nor an easing");
        const Data first = where.WithText(words.front());
        if (property == Property::Tint) {
            const Color color = first.Colour();
            return {color.r, color.g, color.b, color.a};
        }
        if (property == Property::Show) {
            // The first number tells whether the bone is shown, the second which attachment. `on`
            // and `off` leave the second at `kNone`, and a name gives 1 and its index.
            if (first.scalar == "on" || first.scalar == "off") return {first.scalar == "on", kNone, 0, 0};
            const int attachment = rig.FindAttachment(bone, first.scalar);
            if (attachment == kNone) where.Fail(rig.bones[bone].name + " has no attachment '" + first.scalar + "'");
            return {true, attachment, 0, 0};
        }
        // A point needs both coordinates, except that a lone 0 stands for 0, 0.
        if (isPoint && words.Count() == 1 && first.Float() != 0) where.Fail("expected x y");
        // With one word, front and back are the same, so a scale of `2` gives 2, 2.
        return {first.Float(), where.WithText(words.back()).Float(), 0, 0};
    }

    void ReadCues(int bone, const Data& data) {
        const auto mount = rig.mounts.find(bone);
        if (mount == rig.mounts.end()) data.Fail("only a mount can play");
        // A mount's guest begins at the index right after it, as AddMount lays it out.
        Clip::CueSheet sheet{bone + 1, {}};
        for (const auto& [time, value] : ReadKeys(data)) {
            const Words words = ReadWords(*value);
            // The name is looked up among the clips of the mounted rig, not of this one, and the
            // cue keeps a pointer to the clip there.
            Clip::Cue cue{time, &mount->second->ClipNamed(words[0], *value)};
            // The speed and `loop` may follow in either order: `walk 1.5 loop` and `walk loop 1.5`
            // are the same.
            for (const std::string& word : std::span(words).subspan(1)) {
                if (word == "loop") {
                    cue.loop = true;
                } else if (cue.speed = value->WithText(word).Float(); cue.speed <= 0) {
                    value->Fail("a speed must be above 0");
                }
            }
            sheet.cues.push_back(cue);
        }
        clip.cueSheets.push_back(std::move(sheet));
    }

    const RigData& rig;
    Clip& clip;
};

/// The entries of an animation, laid over those of the one that it is `like`. `others` are all that it may be like.
std::vector<const Data*> Gather(const Data& animation, std::vector<const Data*> others) {
    std::vector<const Data*> entries;
    if (const Data* like = animation.Find("like")) {
        // `others` is a copy that shrinks with each step, so a circle of `like` ends in the error
        // below instead of recursing forever. It also lets a `walk` be like the `walk` of an
        // earlier file.
        std::erase(others, &animation);
        // Searched from the back, so among several of the same name the one written last is the
        // model.
        const auto model = std::ranges::find(others.rbegin(), others.rend(), like->Text(), &Data::key);
        if (model == others.rend()) like->Fail("there is no other animation '" + like->scalar + "'");
        entries = Gather(**model, others);
    }
    Overlay(entries, animation);
    // Removed only after the overlay, so that an empty entry can first displace the model's and
    // thereby drop that channel.
    std::erase_if(entries, [](const Data* entry) { return entry->key == "like" || entry->IsNull(); });
    return entries;
}

}  // namespace

void CompileClips(const RigFiles& files, RigData& rig) {
    // Keeps each version from every file for `like` to find, while `latest` decides which
    // animations become clips.
    std::vector<const Data*> written;
    std::vector<const Data*> latest;
    for (const Data* file : files) {
        const Data* animations = file->Find("animations");
        if (!animations) continue;
        for (const Data& animation : animations->Entries()) written.push_back(&animation);
        Overlay(latest, *animations);
    }
    for (const Data* animation : latest) {
        Clip clip{.name = animation->key};
        ClipCompiler(rig, clip).Run(Gather(*animation, written));
        rig.clips.push_back(std::move(clip));
    }
}
