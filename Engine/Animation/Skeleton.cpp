/*
 * Plays animations on a node and shows the resulting figure. Play, Queue and Empty change numbered
 * tracks, AdvanceAll moves the tracks of running skeletons on, and Posed works out the figure when
 * somebody needs it. Whatever changes the pose has to set `stale`, or the old figure is shown
 * again. The state is made on first use by Prepared, which needs a rig.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/Animation/BoneFollower.h"
#include "Engine/Animation/Figure.h"
#include "Engine/Animation/Track.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

COMPONENT(Skeleton);

namespace {

List<Ref<Skeleton>> running;

void LogMissing(const Skeleton& skeleton, std::string_view kind, std::string_view name) {
    Log::Error(Concat(skeleton.Path(), ": ", skeleton.rig->file, " has no ", kind, " '", name, "'"));
}

}  // namespace

struct Skeleton::State {
    explicit State(const RigData& rig) : rig(rig), figure(rig) {}

    const RigData& rig;
    /// A map, because listeners add tracks while these are being advanced.
    std::map<int, Track> tracks;
    // Points into the rig's skins; null when no skin applies.
    const std::vector<RigData::Outfit>* outfits = nullptr;
    /// From `SetAttachment`, by bone.
    std::map<int, int> attachments;
    /// The time of the mounts' base loops.
    double clock = 0;
    /// Until it has been on for a frame, there is no pose to fade from.
    bool seen = false;

    Figure figure;
    bool stale = true;

    const Figure& Posed();
};

// Rebuilds the figure only if something changed since the last call. Later layers override earlier
// ones: setup pose, skin, set attachments, base loops, then tracks from the lowest number up.
const Figure& Skeleton::State::Posed() {
    if (!std::exchange(stale, false)) return figure;
    Pose pose(rig);
    std::vector<int> worn(rig.bones.size(), kOwnAttachment);
    if (outfits) {
        for (const auto& [bone, attachment] : *outfits) {
            worn[bone] = attachment;
            // A skin entry with the own attachment switches a hidden slot on. One with `kNone`
            // works through `worn`, which Assume turns into an empty slot.
            pose.bones[bone].on |= attachment == kOwnAttachment;
        }
    }
    for (const auto& [bone, attachment] : attachments) {
        pose.bones[bone].on = attachment != kNone;
        // A slot that is switched off still gets a valid index: `kNone` becomes 0. An animation
        // that switches it back on without naming an attachment then shows its own.
        pose.bones[bone].attachment = std::max(attachment, kOwnAttachment);
    }
    for (const auto& [firstBone, clip] : rig.baseLoops) pose.Apply(*clip, clock, true, firstBone);
    for (const auto& [number, track] : tracks) track.Apply(pose);
    figure.Assume(std::move(pose), worn);
    return figure;
}

Skeleton::Skeleton() = default;
Skeleton::~Skeleton() = default;

void Skeleton::AdvanceAll() {
    // A copy, because listeners switch skeletons on and off.
    for (const List<Ref<Skeleton>> skeletons = running; const Ref<Skeleton>& skeleton : skeletons) {
        // Each reference is tested again, because a listener called earlier in this loop may have
        // ended or disabled the skeleton.
        if (skeleton && skeleton->ActiveAndEnabled() && skeleton->rig) skeleton->Advance(Time::Delta());
    }
    // Comes after the loop, so that followers see the bones as they are in this frame.
    BoneFollower::FollowAll();
}

List<TrackEntry> Skeleton::Awaited() {
    List<TrackEntry> entries;
    for (const Ref<Skeleton>& skeleton : running) {
        if (!skeleton->state) continue;
        for (const auto& [number, track] : skeleton->state->tracks) {
            if (const Track::Entry entry = track.Awaited()) entries.emplace_back(entry);
        }
    }
    return entries;
}

void Skeleton::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(rig, animation, loop, phase, randomStart, skin, timeScale, defaultMix);
}

void Skeleton::Awake() {
    if (rig) Prepared();
}

void Skeleton::OnEnable() {
    running.push_back(this);
}

void Skeleton::OnDisable() {
    running.Remove(this);
    // Animations started before the next advance then begin without a fade.
    if (state) state->seen = false;
}

Skeleton::State& Skeleton::Prepared() const {
    if (!state) const_cast<Skeleton*>(this)->Prepare();
    return *state;
}

void Skeleton::Prepare() {
    // Must be set first: SetSkin and Play call Prepared, which would come back here while there is
    // no state.
    state = std::make_unique<State>(*rig);
    // Passes a copy, because SetSkin assigns its argument to `skin`, and a view of that same
    // string would alias it.
    SetSkin(std::string(skin));
    if (animation.empty()) return;
    Play(0, animation, loop);
    if (const Track::Entry entry = state->tracks[0].Current()) {
        // The mounts' base loops start in step with the animation: a phase of 0.25 and a length of
        // 2 set all three to 0.5.
        state->clock = entry->time = entry->heard = (randomStart ? Random::Value() : Clamp01(phase)) * entry->Length();
    }
}

void Skeleton::Advance(float seconds) {
    State& now = Prepared();
    // A negative time scale stands still instead of running backwards.
    const float speed = std::max(0.0f, timeScale);
    now.clock += seconds * speed;
    // Set before the tracks advance too, so that a listener asking for a bone does not get last
    // frame's pose.
    now.stale = true;
    for (auto& [number, track] : now.tracks) track.Advance(seconds, speed);
    // A listener may have asked for a bone while some tracks were still behind.
    now.stale = true;
    // A listener may just have disabled this skeleton, in which case it must not count as seen.
    now.seen = ActiveAndEnabled();
}

// Never returns null. For an unknown name it logs the error and returns a playback without a clip,
// already complete, which Play and Queue keep off the track. Both also rely on the state that
// Prepared makes here.
std::shared_ptr<Playback> Skeleton::MakePlayback(std::string_view name, bool looping) {
    Prepared().stale = true;
    auto playback = std::make_shared<Playback>();
    playback->clip = state->rig.FindClip(name);
    playback->skeleton = this;
    playback->loop = looping;
    playback->mixSeconds = defaultMix;
    playback->complete = !playback->clip;
    if (!playback->clip) LogMissing(*this, "animation", name);
    return playback;
}

TrackEntry Skeleton::Play(int track, std::string_view name, bool looping) {
    const Track::Entry entry = MakePlayback(name, looping);
    if (!state->seen) entry->mixSeconds = 0;
    if (entry->clip) state->tracks[track].Play(entry);
    return TrackEntry(entry);
}

TrackEntry Skeleton::Queue(int track, std::string_view name, bool looping, float delay) {
    const Track::Entry entry = MakePlayback(name, looping);
    if (entry->clip) state->tracks[track].Queue(entry, delay);
    return TrackEntry(entry);
}

// Plays a playback without a clip, so that the track fades out to what lies beneath it; before the
// skeleton has been seen, it does so at once.
void Skeleton::Empty(int track, float mixSeconds) {
    Prepared().stale = true;
    const auto nothing = std::make_shared<Playback>();
    nothing->mixSeconds = state->seen ? mixSeconds : 0;
    state->tracks[track].Play(nothing);
}

void Skeleton::EmptyAll(float mixSeconds) {
    // Empty looks up numbers that are already in the map, so it adds no track during this loop.
    for (const auto& [number, track] : Prepared().tracks) Empty(number, mixSeconds);
}

TrackEntry Skeleton::Current(int track) const {
    // Uses `find`, because indexing the map would add a track just by asking.
    const auto found = Prepared().tracks.find(track);
    return found == state->tracks.end() ? TrackEntry() : TrackEntry(found->second.Current());
}

void Skeleton::SetSkin(std::string_view name) {
    const auto& skins = Prepared().rig.skins;
    const auto found = skins.find(name);
    // An unknown skin is logged and the current one stays. An empty name that the rig does not
    // define takes the skin off.
    if (found == skins.end() && !name.empty()) return LogMissing(*this, "skin", name);
    skin = name;
    state->outfits = found == skins.end() ? nullptr : &found->second;
    state->stale = true;
}

// An empty name hides the slot, whereas an unknown one is logged and changes nothing. The choice
// lasts until SetSlotsToSetupPose, though tracks can still override it. Choosing the own
// attachment still shows what the skin puts in its place.
void Skeleton::SetAttachment(std::string_view slot, std::string_view name) {
    const int bone = Prepared().rig.FindBone(slot);
    if (bone == kNone) return LogMissing(*this, "slot", slot);
    const int attachment = name.empty() ? kNone : state->rig.FindAttachment(bone, name);
    if (attachment == kNone && !name.empty()) return LogMissing(*this, Concat("attachment of ", slot), name);
    state->attachments[bone] = attachment;
    state->stale = true;
}

void Skeleton::SetSlotsToSetupPose() {
    Prepared().attachments.clear();
    state->stale = true;
}

bool Skeleton::HasBone(std::string_view name) const {
    return rig->FindBone(name) != kNone;
}

Affine Skeleton::PictureToWorld() const {
    return node->LocalToWorld() * rig.Origin().ToLocal(PictureUnit());
}

Affine Skeleton::BoneToWorld(std::string_view name) const {
    const int bone = Prepared().rig.FindBone(name);
    if (bone == kNone) {
        LogMissing(*this, "bone", name);
        return node->LocalToWorld();
    }
    // Scales units to picture size and flips the y axis, since BoneFrame expects picture
    // directions about the pivot.
    const Affine localToPicture = Affine::Of(Vec2(0), 0, Vec2(1, -1) / PictureUnit());
    return PictureToWorld() * state->Posed().BoneFrame(bone) * localToPicture;
}

Rect Skeleton::Bounds() const {
    return Prepared().Posed().Bounds(PictureToWorld());
}

void Skeleton::Draw(Painter& painter) const {
    // Draws nothing before the state exists, rather than preparing it here.
    if (state) state->Posed().Draw(painter, PictureToWorld());
}
