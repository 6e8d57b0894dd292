#pragma once

#include "Scripts/LVLs/Turtle/Puzzle/Glasses/GlassesPuzzleTurtle.h"
#include "Scripts/LVLs/Turtle/Puzzle/Tea/TeaPuzzleTurtle.h"

/// An interaction that switches an overlay on and opens it.
template <class Interaction, class OverlayType>
class OverlayTriggerTurtle : public Interaction {
public:
    Ref<Node> puzzleGO;

    void Describe(Fields& fields) override {
        Interaction::Describe(fields);
        FIELDS(puzzleGO);
    }

    void Start() override {
        Interaction::Start();
        puzzle = puzzleGO->Get<OverlayType>();
    }

    void StartAction() override {
        puzzleGO->SetActive(true);
        puzzle->ActivePuzzle();
    }

private:
    Ref<OverlayType> puzzle;
};

/// The frogs' table.
class TeaPuzzleTriggerTurtle final : public OverlayTriggerTurtle<ActionObject, TeaPuzzleTurtle> {};

/// The frames on the stump. The owl switches its object on, and the third cup of tea its zone.
class GlassesPuzzleTriggerTurtle final : public OverlayTriggerTurtle<ActionObjectBee, GlassesPuzzleTurtle> {};
