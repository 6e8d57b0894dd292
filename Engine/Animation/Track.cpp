/*
 * Plays one track: entries move forward in time, raise the events they pass, hand over to queued
 * ones and blend into a pose. Advance runs the clocks and calls Announce, which uses EventSearch
 * to find the events since the last call; Apply then reads the same layers. Replaced entries stay
 * as layers while a newer one fades in over them, moving but raising nothing. Listeners run in the
 * middle of Advance and may call Play, so the code checks `replaced` after them.
 */
#include "Engine/Animation/Track.h"

#include "Engine/Core/Time.h"

namespace {

// Frame times add up with rounding errors; an animation of exactly n frames must not take n + 1.
constexpr double kTimeTolerance = 1e-5;

/// Finds the events of a clip, and of those that it cues, in a stretch of its time that leaves out its end.
struct EventSearch {
    struct Found {
        double time;
        const std::string* name;
    };

    std::vector<Found> found;

    /// The clip began at `start` in the time of the outermost one, and runs at `speed` against it.
    void Search(const Clip& clip, bool loop, double from, double to, double start = 0, double speed = 1) {
        // Times before the clip began are negative and hold nothing. A cue at speed 0 yields an
        // empty stretch and ends here, before anything divides by its speed.
        if (to <= std::max(from, 0.0)) return;
        const double length = clip.length;
        // A clip of length 0 has no cycles to count, and would divide by zero below.
        loop = loop && length > 0;
        for (const Clip::CueSheet& sheet : clip.cueSheets) {
            // Searched once over the whole stretch, because this cue's clock does not start again
            // with each cycle.
            if (loop && sheet.Endless()) SearchCue(sheet.cues[0], 0, from, to, start, speed);
        }
        // One cycle back, for an event on that cycle's very end.
        const int firstCycle = loop ? std::max(static_cast<int>(from / length) - 1, 0) : 0;
        // The earlier cycle also matters for a last cue that runs over into the next one. With
        // length 2 and `from` 4.1, the search starts at cycle 1.
        for (int cycle = firstCycle; cycle * length < to && (loop || cycle == 0); ++cycle) {
            const double base = cycle * length;
            for (const auto& [time, name] : clip.events) {
                // An event exactly at `to` is left for the next search, which starts there, so it
                // is found once.
                if (base + time >= from && base + time < to) found.push_back({start + (base + time) / speed, &name});
            }
            for (const Clip::CueSheet& sheet : clip.cueSheets) {
                if (loop && sheet.Endless()) continue;
                const std::vector<Clip::Cue>& cues = sheet.cues;
                for (size_t i = 0; i < cues.size() && cues[i].time < length; ++i) {
                    // In a loop the last cue runs until the first cue of the next cycle: with
                    // length 2 and a first cue at 0.5, until 2.5.
                    const double wrapped = loop ? length + cues[0].time : length;
                    const double end = i + 1 < cues.size() ? std::min<double>(cues[i + 1].time, length) : wrapped;
                    SearchCue(cues[i], base + cues[i].time, from, std::min(to, base + end), start, speed);
                }
            }
        }
    }

    // Converts the stretch to the cued clip's own time. For a cue at 1 with speed 2, the stretch
    // 1.5 to 2 becomes 1 to 2.
    void SearchCue(const Clip::Cue& cue, double cued, double from, double to, double start, double speed) {
        Search(*cue.clip, cue.loop, (from - cued) * cue.speed, (to - cued) * cue.speed, start + cued / speed,
               speed * cue.speed);
    }
};

/// Raises what has happened to an entry since it was last heard. Any listener may replace it.
void Announce(const Track::Entry& entry) {
    if (!entry->clip) return;
    const bool atEnd = entry->time >= entry->Length() - kTimeTolerance;
    if (atEnd) entry->time = std::max<double>(entry->time, entry->Length());
    // The search leaves out its end, so infinity is what lets events on the last instant of a
    // finished clip through. Later calls then find nothing.
    const double until = atEnd && !entry->loop ? std::numeric_limits<double>::infinity() : entry->time;
    EventSearch events;
    events.Search(*entry->clip, entry->loop, std::exchange(entry->heard, until), until);
    std::ranges::stable_sort(events.found, {}, &EventSearch::Found::time);
    for (const auto& event : events.found) {
        entry->skeleton->onEvent(TrackEntry(entry), *event.name);
        // The events still to come, and the completion, are dropped with the replaced entry.
        if (entry->replaced) return;
    }
    // The flag is set and the listeners are taken out before they run, so a loop completes once,
    // however many cycles follow.
    if (atEnd && !std::exchange(entry->complete, true)) std::exchange(entry->onComplete, {})();
}

}  // namespace

// Queued entries are marked as well as removed, because routines that wait for them look at the
// mark.
void Track::Play(Entry entry) {
    for (const Entry& queued : queue) queued->replaced = true;
    queue.clear();
    Begin(std::move(entry));
}

void Track::Begin(Entry entry) {
    DropCovered();
    if (!layers.empty()) layers.back()->replaced = true;
    layers.push_back(std::move(entry));
}

void Track::Queue(Entry entry, float delay) {
    // A blank entry gives a free track a clock for the delay to count on.
    if (layers.empty()) layers.push_back(std::make_shared<Playback>());
    const Playback& before = queue.empty() ? *layers.back() : *queue.back();
    const bool over = !before.clip || (before.complete && !before.loop);
    if (over && delay <= 0) return Begin(std::move(entry));

    const double length = before.Length();
    if (delay > 0) {
        // Measured on the clock of the entry before. If that finished and its time is now 3, a
        // delay of 0.5 gives 3.5.
        entry->startsAt = (over ? before.time : 0) + delay;
    } else {
        // The end of the current cycle: length 2 at time 5 gives (2 + 1) * 2 = 6.
        entry->startsAt = before.loop && length > 0 ? (std::floor(before.time / length) + 1) * length : length;
    }
    queue.push_back(std::move(entry));
}

// Drops what lies below the topmost layer that has faded in fully, since nothing of it shows. That
// layer itself stays.
void Track::DropCovered() {
    const auto cover = std::find_if(layers.rbegin(), layers.rend(), [](const Entry& each) { return each->FadedIn(); });
    if (cover != layers.rend()) layers.erase(layers.begin(), cover.base() - 1);
}

void Track::Advance(float seconds, float timeScale) {
    if (layers.empty()) return;
    double left = seconds * timeScale;
    for (const Entry& layer : layers) {
        layer->mixedSeconds += seconds;
        if (layer->replaced) layer->time += left;
    }
    DropCovered();

    while (true) {
        // A copy, since a listener may change `layers` during Announce.
        const Entry entry = layers.back();
        const double reached = entry->time + left;
        const bool handsOver = !queue.empty() && reached >= queue.front()->startsAt - kTimeTolerance;
        // A start that has already passed must not turn the clock back.
        entry->time = handsOver ? std::max(queue.front()->startsAt, entry->time) : reached;
        // Comes before the handover, so that an entry followed at its end completes before Begin
        // marks it as replaced.
        Announce(entry);
        if (!handsOver || entry->replaced) return;

        // The next entry gets the rest of the frame: from 0.95 with 0.1 left and a start at 1, it
        // gets 0.05. The tolerance can make this slightly negative.
        left = std::max(reached - entry->time, 0.0);
        Begin(queue.front());
        queue.pop_front();
    }
}

void Track::Apply(Pose& pose) const {
    const auto apply = [](const Playback& layer, Pose& target) {
        if (layer.clip) target.Apply(*layer.clip, layer.time, layer.loop);
    };
    if (layers.size() == 1 && layers[0]->FadedIn()) return apply(*layers[0], pose);

    const Pose beneath = pose;
    for (const Entry& layer : layers) {
        // Each layer starts from the pose beneath the track, so channels that it does not key fade
        // back to that pose rather than keeping an older layer's values.
        Pose target = beneath;
        apply(*layer, target);
        pose.BlendTo(target, layer->FadedIn() ? 1 : SmoothStep(layer->mixedSeconds / layer->mixSeconds));
    }
}

Track::Entry Track::Awaited() const {
    const auto isAwaited = [](const Entry& entry) { return entry->awaitedInFrame == Time::Frame(); };
    const Entry current = Current();
    return current && (isAwaited(current) || std::ranges::any_of(queue, isAwaited)) ? current : nullptr;
}
