#pragma once

#include "Scripts/LVLs/CaveInsideLocomotive/Journey.h"
#include "Tests/Scripts/Level.h"

/// A test at a journey's dashboard.
class Cab : public Level {
protected:
    /// Returns as the gauges begin to run down.
    void Board(const std::string& scene) {
        Launch(scene);
        ASSERT_TRUE(PlayUntil([] { return The<Journey>("Dashboard")->IsUnderway(); }));
    }

    /// The mouse, where the gauge's arm would point at that angle.
    static PointerEvent Toward(const LeverGauge& gauge, float angle) {
        return {.position = ScreenPosition(*gauge.node) + 50.0f * Heading(angle + 90)};
    }

    /// For one frame of travel.
    static void HoldGaugesAt(float value) {
        for (Gauge* gauge : Scenes::FindAll<Gauge>()) gauge->value = value;
    }
};
