#pragma once

#include "Scripts/Game.h"

/// An instrument on a journey's dashboard, which the player must keep from running down. It lights up under a pointer.
class Gauge : public Component, public PointerHandler {
public:
    /// From 0, which stops the journey, to 1.
    float value = 1;
    Ref<Node> lightGO;

    void Describe(Fields& fields) override { FIELDS(value, lightGO); }
    void Start() override { lightGO->SetActive(false); }
    void OnPointerEnter(const PointerEvent&) override { lightGO->SetActive(true); }
    void OnPointerExit(const PointerEvent&) override { lightGO->SetActive(false); }

    /// Whether a pointer is working it now.
    virtual bool IsHeld() const { return false; }

    void StartPuzzle() { StartRoutine(C_Puzzle()); }
    /// Runs the gauge down, for as long as the scene lasts.
    virtual Routine C_Puzzle() = 0;
};

/// A gauge with an arm that is dragged about its pivot, by one pointer at a time.
class LeverGauge : public Gauge {
public:
    /// Upright at an angle of 0.
    Ref<Node> leverT;
    /// While it is set, the gauge does not run down.
    bool isActive = false;

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool IsHeld() const override { return holder.has_value(); }

protected:
    virtual void OnGrabbed() = 0;
    virtual void OnReleased() = 0;
    /// Follows the pointer; it is stopped when the drag ends.
    virtual Routine C_Rotate() = 0;

    /// The arm's angle after this frame's step toward the pointer, unwrapped.
    float ProposedAngle() const;

private:
    bool IsHolder(const PointerEvent& event) const { return holder == std::pair(event.pointerId, event.button); }

    /// In the parent's space: a point in the world would fall behind the travelling dashboard.
    Vec2 targetPos{0};
    std::optional<std::pair<int, MouseButton>> holder;
    RoutineHandle rotating;
};

/// The looping sound of a gauge that is being worked, which swells and rises in pitch together.
namespace GaugeSound {

inline constexpr float kRestingPitch = 0.7f;

void Silence(AudioSource& source);
Routine C_VolumeChange(Ref<AudioSource> source, float endPitch, float endVolume, float seconds);

}  // namespace GaugeSound
