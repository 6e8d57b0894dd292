/*
 * A handle that shares its Playback with the track, so it outlives both track and skeleton. Each
 * call copes with an empty handle, and awaiting one ends at once with false.
 */
#include "Engine/Animation/TrackEntry.h"

#include "Engine/Animation/Track.h"
#include "Engine/Core/Time.h"

namespace {

bool WaitIsOver(Playback* playback) {
    if (!playback || playback->complete || playback->replaced) return true;
    if (!playback->skeleton || !playback->skeleton->ActiveAndEnabled()) return true;
    // Track::Awaited compares this stamp with the frame number, so it must be renewed at each
    // check.
    playback->awaitedInFrame = Time::Frame();
    return false;
}

}  // namespace

TrackEntry::Completion::Completion(const std::shared_ptr<Playback>& playback)
    : Wait(Phase::Frame, 0, [playback] { return WaitIsOver(playback.get()); }), playback(playback) {}

bool TrackEntry::Completion::await_resume() const {
    return playback && playback->complete;
}

const std::string& TrackEntry::Name() const {
    // Static, because the caller receives a reference.
    static const std::string none;
    return playback && playback->clip ? playback->clip->name : none;
}

float TrackEntry::Time() const {
    if (!playback) return 0;
    const auto time = static_cast<float>(playback->time);
    // The clock runs on past the end: 3.5 seconds into a 2-second clip reads as 2, unless it
    // loops.
    return playback->loop ? time : std::min(time, Duration());
}

float TrackEntry::Duration() const {
    return playback ? playback->Length() : 0;
}

bool TrackEntry::IsComplete() const {
    return playback && playback->complete;
}

void TrackEntry::SetMix(float seconds) const {
    if (playback) playback->mixSeconds = seconds;
}

void TrackEntry::OnComplete(const Entity* owner, std::function<void()> call) const {
    if (IsComplete()) {
        // Announce has already emptied the listeners by now, so one added here would not be
        // called.
        call();
    } else if (playback) {
        playback->onComplete.Add(owner, std::move(call));
    }
}
