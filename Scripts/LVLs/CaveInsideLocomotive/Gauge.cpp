/*
 * Turns the drag of one pointer into a target for a lever's arm, and fades a gauge's pitch and
 * volume together. The start of a drag claims the gauge for one pointer and button, later moves
 * store the target, and the subclass's C_Rotate can step toward it with ProposedAngle until the
 * drag ends.
 */
#include "Scripts/LVLs/CaveInsideLocomotive/Gauge.h"

namespace {

constexpr float kLeverFollowRate = 5;

}  // namespace

void LeverGauge::Describe(Fields& fields) {
    Gauge::Describe(fields);
    FIELDS(leverT);
}

void LeverGauge::OnBeginDrag(const PointerEvent& event) {
    if (holder) return;
    holder = {event.pointerId, event.button};
    isActive = true;
    OnGrabbed();
    // Stores the new target before C_Rotate starts, which would otherwise begin with that of an
    // earlier drag.
    OnDrag(event);
    rotating = StartRoutine(C_Rotate());
}

void LeverGauge::OnDrag(const PointerEvent& event) {
    if (IsHolder(event)) targetPos = event.In(*node->Parent());
}

void LeverGauge::OnEndDrag(const PointerEvent& event) {
    if (!IsHolder(event)) return;
    holder.reset();
    rotating.Stop();
    OnReleased();
}

float LeverGauge::ProposedAngle() const {
    // A pointer straight above the pivot gives 90 - 90 = 0, the upright arm.
    const float target = AngleOf(targetPos - node->LocalPosition()) - 90;
    // Covers about 1/12 of the remaining angle in a frame of 1/60 s; the clamp prevents overshoot
    // in frames longer than 0.2 s.
    return LerpAngle(leverT->LocalAngle(), target, Clamp01(kLeverFollowRate * Time::Delta()));
}

void GaugeSound::Silence(AudioSource& source) {
    source.pitch = kRestingPitch;
    source.volume = 0;
}

Routine GaugeSound::C_VolumeChange(Ref<AudioSource> source, float endPitch, float endVolume, float seconds) {
    return C_ValueChange(Vec2(source->pitch, source->volume), {endPitch, endVolume}, seconds, [source](Vec2 sound) {
        source->pitch = sound.x;
        source->volume = sound.y;
    });
}
