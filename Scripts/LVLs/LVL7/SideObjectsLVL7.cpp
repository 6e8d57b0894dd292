/*
 * Three zones where the hero makes a gesture and gets no further. Each engages him first, then a
 * routine plays and lets him go; the two doors leave that to C_Gesture, so they can be tried
 * again.
 */
#include "Scripts/LVLs/LVL7/InteractionLVL7.h"

/// The owl on the pipes. It answers once.
class OwlLVL7 final : public InteractionLVL7 {
public:
    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(owlSA);
    }

    void StartAction() override {
        Engage(Direction::Left);
        StartRoutine(Action());
    }

private:
    Routine Action() {
        // Not awaited: the owl's movement sets how long he is held.
        playerSA->Play(1, "call_owl");
        co_await owlSA->Play(0, "move");
        owlSA->Loop(0, "idle");
        // Release would open the zone as well, and the owl could be called again.
        player->UnFreez();
    }

    Ref<Skeleton> owlSA;
};
COMPONENT(OwlLVL7);

/// The gate where nobody answers a knock.
class ClosedBigDoorLVL7 final : public InteractionLVL7 {
public:
    void StartAction() override {
        Engage(Direction::Left);
        StartRoutine(C_Gesture("knock_knock"));
    }
};
COMPONENT(ClosedBigDoorLVL7);

/// A door that no pulling opens.
class ClosedDoorLVL7 final : public InteractionLVL7 {
public:
    void Describe(Fields& fields) override {
        ActionObject::Describe(fields);
        FIELDS(direction);
    }

    void StartAction() override {
        Engage(direction);
        StartRoutine(C_Gesture("pull_close_door"));
    }

private:
    Direction direction = Direction::Right;
};
COMPONENT(ClosedDoorLVL7);
