#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Animation/Rig.h"
#include "Engine/Animation/TrackEntry.h"
#include "Engine/Render/Renderer.h"

/// Plays and draws a rig, in the world or on a canvas, with the rig's origin on the node. Animations play on numbered
/// tracks, and a higher track overrides only the channels that it keys. Everything may be called before it is awake
/// and while it is switched off, when its time stands still. An unknown name is a logged error.
class Skeleton final : public Renderer {
public:
    /// It cannot change once the skeleton is in use.
    Rig rig;
    /// Plays on track 0 from the start.
    std::string animation;
    bool loop = true;
    /// How far into that animation it starts, from 0 to 1; or anywhere, so that copies do not move in step.
    float phase = 0;
    bool randomStart = false;
    /// The skin that it starts with, and that its copies start with; `SetSkin` changes it.
    std::string skin;
    float timeScale = 1;
    /// The seconds of a cross-fade.
    float defaultMix = 0.15f;

    /// The named moments of the animations that are playing, those cued on mounts included.
    Event<const TrackEntry&, const std::string&> onEvent;

    Skeleton();
    ~Skeleton() override;

    /// The frame's animation phase: moves every clock, raises events and completions, then places bone followers.
    static void AdvanceAll();
    /// The entries that routines are waiting for in this frame.
    static List<TrackEntry> Awaited();

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter) const override;

    /// Plays once, and holds the last pose until the track is emptied or given another animation. Whatever the track
    /// was playing or had queued is replaced. An unknown name changes nothing and gives a complete entry.
    TrackEntry Play(int track, std::string_view name) { return Play(track, name, false); }
    TrackEntry Loop(int track, std::string_view name) { return Play(track, name, true); }
    TrackEntry Play(int track, std::string_view name, bool looping);
    /// Follows the track's last entry: when that ends (a loop: its current cycle) or, with a delay, that many seconds
    /// after it began. On a track that is free or has finished, the delay counts from now.
    TrackEntry Queue(int track, std::string_view name, bool looping, float delay = 0);

    /// Fades the track out, to what the tracks beneath it show.
    void Empty(int track, float mixSeconds);
    void EmptyAll(float mixSeconds);
    void ClearTrack(int track) { Empty(track, 0); }
    void ClearTracks() { EmptyAll(0); }

    /// Empty when the track is free.
    TrackEntry Current(int track) const;

    /// An empty name means no skin.
    void SetSkin(std::string_view name);
    /// What the slot shows wherever no animation keys it; an empty name shows nothing.
    void SetAttachment(std::string_view slot, std::string_view name);
    /// Forgets every `SetAttachment`.
    void SetSlotsToSetupPose();

    bool HasBone(std::string_view name) const;
    /// The bone as it is posed now: its pivot is the origin, and at rest its axes are those of the node.
    Affine BoneToWorld(std::string_view name) const;
    /// The box around all that it shows now, in the world.
    Rect Bounds() const;

private:
    struct State;

    /// The state is made at first use, which may come before `Awake`.
    State& Prepared() const;
    void Prepare();
    std::shared_ptr<Playback> MakePlayback(std::string_view name, bool looping);
    void Advance(float seconds);
    Affine PictureToWorld() const;

    std::unique_ptr<State> state;
};
