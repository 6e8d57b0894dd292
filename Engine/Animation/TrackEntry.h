#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"

struct Playback;

/// One playing of an animation on a skeleton's track; may be empty. It stays safe to use after the animation, or the
/// skeleton, is gone.
class TrackEntry {
public:
    /// Ends when the entry is complete, and then yields true. It yields false when the entry is replaced or its
    /// skeleton is destroyed or found switched off, whose time stands still. A time scale of 0 only pauses the wait.
    class Completion : public Wait {
    public:
        explicit Completion(const std::shared_ptr<Playback>& playback);
        bool await_resume() const;

    private:
        std::shared_ptr<Playback> playback;
    };

    TrackEntry() = default;
    explicit TrackEntry(std::shared_ptr<Playback> playback) : playback(std::move(playback)) {}

    explicit operator bool() const { return playback != nullptr; }
    bool operator==(const TrackEntry&) const = default;
    Completion operator co_await() const { return Completion(playback); }

    /// Empty for an empty entry.
    const std::string& Name() const;
    /// Seconds of the animation played so far; a loop counts on through its cycles.
    float Time() const;
    /// Of one cycle, at a time scale of 1.
    float Duration() const;
    /// Whether it has reached its end; for a loop, the end of its first cycle.
    bool IsComplete() const;

    /// The length of its cross-fade from what was shown before, in place of the skeleton's `defaultMix`.
    void SetMix(float seconds) const;

    /// Calls once, on completion (at once if that is past), and never for an entry that is replaced before it.
    void OnComplete(const Entity* owner, std::function<void()> call) const;

private:
    std::shared_ptr<Playback> playback;
};
