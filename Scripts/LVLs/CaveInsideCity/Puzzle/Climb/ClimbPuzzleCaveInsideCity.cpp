/*
 * Dresses the shaft's sections with random thorns and moves the climber between two mirrored
 * places. His side is stored as the sign of his x scale, which Place writes and C_Move reads.
 */
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Climb/ClimbPuzzleCaveInsideCity.h"

COMPONENT(SectionClimbPuzzleCaveInsideCity);
COMPONENT(ClimbPuzzleCaveInsideCity);

void SectionClimbPuzzleCaveInsideCity::Describe(Fields& fields) {
    RunnerSection::Describe(fields);
    FIELDS(thornsT);
}

void SectionClimbPuzzleCaveInsideCity::Awake() {
    thornGOList = thornsT->Children();
    RunnerSection::Awake();
}

void SectionClimbPuzzleCaveInsideCity::PrepareSection() {
    // Each thorn shows with a chance of 0.8 × 0.7 = 0.56, and a row that is shown may still have
    // none.
    thornsT->SetActive(Random::Value() <= kRowChance);
    if (thornsT->Active()) {
        thornsT->SetLocalAngle(Random::Value() > 0.5f ? 180 : 0);
        for (Node* thorn : thornGOList) thorn->SetActive(Random::Value() <= kThornChance);
    }
    PrepareCloud();
}

// Leaves out the thorns, so that a run does not open with an obstacle.
void SectionClimbPuzzleCaveInsideCity::PrepareFirstSection() {
    thornsT->SetActive(false);
    PrepareCloud();
}

void ClimbPuzzleCaveInsideCity::Describe(Fields& fields) {
    RunnerPuzzle::Describe(fields);
    FIELDS(personeT);
}

void ClimbPuzzleCaveInsideCity::PrepareRunner() {
    defPos = personeT->LocalPosition();
    personeSG = personeT->GetInChildren<Skeleton>();
}

void ClimbPuzzleCaveInsideCity::ResetRunner() {
    personeSG->Play(0, "idle");
    Place(Random::Value() > 0.5f ? 1 : -1);
}

Routine ClimbPuzzleCaveInsideCity::C_Move() {
    PlaySound(jumpAC);
    // Read once before the tween, since Place overwrites the scale. From 1 to -1, the halfway
    // value is 0, which puts him in mid-shaft with no width as he turns.
    const float side = personeT->LocalScale().x;
    co_await C_PacedTween(kLeapSeconds, [&](float t) { Place(Mix(side, -side, t)); });
}

void ClimbPuzzleCaveInsideCity::Place(float side) {
    personeT->SetLocalPosition({defPos.x * side, defPos.y});
    personeT->SetLocalScale({side, 1});
}
