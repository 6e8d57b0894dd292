#pragma once

#include "Scripts/LVLs/CaveInsideLocomotive/Journey.h"

/// A journey by rail. The train runs up to x 0 by itself while the dashboard appears, and the player takes it from
/// there.
class RailwayJourney : public Journey {
public:
    Ref<Node> locomotiveT;
    /// The skeletons that move at the train's pace.
    List<Ref<Skeleton>> saList;

    void Describe(Fields& fields) override;

    /// After the arrival: gathers full speed and rolls on until the scene ends.
    Routine C_RunOut();

protected:
    /// For `Start`, with the gauges in the order of their lamps.
    void Depart(List<Ref<Gauge>> watched);
    /// One frame of travel.
    void Drive();

    virtual void SetLocoSpeed(float speed);
    virtual Routine C_Travel() = 0;

private:
    Routine C_CutScene();
    Routine C_Puzzle();
    void PlaceLocomotive();

    float pace = 0;
};
