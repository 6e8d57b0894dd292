#pragma once

#include "Scripts/Game.h"

class ScarecrowTriggerGarden;

/// The flock that guards the beds. The first crow sits on the scarecrow, which can be shaken only while it is away.
class CrowsGarden final : public Component {
public:
    struct Crow {
        Ref<Skeleton> sa;
        /// The zone from which the bee is sent at it.
        Ref<Collider> triggerCollider;
        bool isFly = false;
        /// Outlasts `isFly` while the crow waits for a shake to end.
        bool isOutOfSight = false;
        RoutineHandle routine;

        void Describe(Fields& fields) { FIELDS(sa, triggerCollider); }
    };

    List<Crow> crowList;
    Ref<Collider> scarecrowCollider;
    Ref<ScarecrowTriggerGarden> scarecrowTrigger;

    void Describe(Fields& fields) override;
    void Start() override;

    /// Sends one crow off for a few seconds.
    void CrowFly(int crowIndex);
    /// Sends them all off for good.
    void DriveAwayCrow();

private:
    Routine C_CrowAnim(Crow* crow);
    Routine C_CrowFly(Crow* crow);
    Routine C_DriveAwayCrow();
};
