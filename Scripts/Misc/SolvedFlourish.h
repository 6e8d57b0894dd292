#pragma once

#include "Engine/Engine.h"

/// The moment a puzzle is solved, on its own overlay: a burst of light and stars, and a chime. Every overlay has one,
/// hidden until it is played.
class SolvedFlourish final : public Component {
public:
    AudioClip solvedAC;

    void Describe(Fields& fields) override { FIELDS(solvedAC); }
    void Awake() override;
    void OnDisable() override;

    /// Over a place on the overlay's canvas; its middle by default.
    void Play(Vec2 at = Vec2(0), bool isChiming = true);

    /// The one on the overlay that `node` belongs to.
    static Ref<SolvedFlourish> Of(const Node& node);
    /// Plays the one of that overlay, if it has one; without the chime where the puzzle sounds its own win.
    static void Show(const Node& node, bool isChiming = true);

private:
    void Paint(float alpha);
    Routine C_Play();

    Ref<Image> rays;
    Ref<Image> stars;
    RoutineHandle playing;
};
