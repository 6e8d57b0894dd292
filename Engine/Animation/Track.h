#pragma once

#include <deque>

#include "Engine/Animation/Pose.h"
#include "Engine/Animation/Skeleton.h"

/// What a `TrackEntry` is a handle to.
struct Playback {
    /// Null for a track's fade to nothing.
    const Clip* clip = nullptr;
    Ref<Skeleton> skeleton;
    bool loop = false;

    /// It counts on past the clip's end.
    double time = 0;
    /// The events before this time have been raised.
    double heard = 0;
    /// While it is queued: the `time` of the entry before it at which it takes over.
    double startsAt = 0;

    float mixSeconds = 0;
    float mixedSeconds = 0;

    bool complete = false;
    bool replaced = false;
    int64_t awaitedInFrame = -1;
    Event<> onComplete;

    float Length() const { return clip ? clip->length : 0; }
    bool FadedIn() const { return mixedSeconds >= mixSeconds; }
};

/// One numbered track of a skeleton: what it plays, what that is fading in over, and what comes next.
class Track {
public:
    using Entry = std::shared_ptr<Playback>;

    /// Replaces what is playing and what is queued.
    void Play(Entry entry);
    void Queue(Entry entry, float delay);
    /// Fades take real seconds, so that a skeleton that is slowed or stopped still reaches its pose.
    void Advance(float seconds, float timeScale);
    void Apply(Pose& pose) const;

    /// Null when the track is free.
    Entry Current() const { return !layers.empty() && layers.back()->clip ? layers.back() : nullptr; }
    /// The current entry, if a routine is waiting for it, or for one queued behind it, in this frame.
    Entry Awaited() const;

private:
    void Begin(Entry entry);
    void DropCovered();

    /// Each fades in over those before it; the last is the one that is playing.
    std::vector<Entry> layers;
    std::deque<Entry> queue;
};
