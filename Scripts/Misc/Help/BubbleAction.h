#pragma once

#include "Scripts/Game.h"

/// An interaction of either kind that turns the hero to the right and plays a hint bubble, as often as it is asked.
template <class Base>
class BubbleAction : public Base {
public:
    Ref<Skeleton> bubbleSA;

    void Describe(Fields& fields) override {
        Base::Describe(fields);
        FIELDS(bubbleSA);
    }

    void StartAction() override { this->StartRoutine(Action()); }

private:
    Routine Action() {
        this->goCollider->SetEnabled(false);
        this->player->FaceRight();
        co_await bubbleSA->Play(0, "play");
        this->goCollider->SetEnabled(true);
    }
};
