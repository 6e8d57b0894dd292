/*
 * Spreads mushrooms over the sections and moves the duck through a hop of three awaited steps:
 * rise, hover and fall.
 */
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Duck/DuckPuzzleCaveInsideCity.h"

COMPONENT(SectionDuckPuzzleCaveInsideCity);
COMPONENT(DuckPuzzleCaveInsideCity);

void SectionDuckPuzzleCaveInsideCity::Describe(Fields& fields) {
    RunnerSection::Describe(fields);
    FIELDS(mushrromsT);
}

void SectionDuckPuzzleCaveInsideCity::Awake() {
    mushrromTList = mushrromsT->Children();
    RunnerSection::Awake();
}

void SectionDuckPuzzleCaveInsideCity::PrepareSection() {
    ScatterClouds(kCloudReach);
    // The sign flips after each shown mushroom, so neighbours in the list lie on opposite sides:
    // the first at -299 to -200, the second at 200 to 299.
    int sign = -1;
    for (Node* mushroom : ShowSome(mushrromTList)) {
        mushroom->SetLocalPosition(Vec2(sign * Random::Range(kNearestMushroom, kFarthestMushroom), 0));
        sign = -sign;
    }
}

void DuckPuzzleCaveInsideCity::Describe(Fields& fields) {
    RunnerPuzzle::Describe(fields);
    FIELDS(duckT);
}

void DuckPuzzleCaveInsideCity::PrepareRunner() {
    duckSG = duckT->GetInChildren<Skeleton>();
    scoreScreenSG->Play(0, "idle");
}

void DuckPuzzleCaveInsideCity::ResetRunner() {
    // A hop cut short by closing would otherwise leave the duck in the air.
    duckT->SetLocalPosition(Vec2(0));
    duckSG->Play(0, "idle");
}

Routine DuckPuzzleCaveInsideCity::C_Jump() {
    PlaySound(jumpAC);
    duckSG->Play(0, "jump");
    co_await C_DuckMove(kJumpHeight, Easing::FunctionType::OutSine);
    // Dividing by the pace keeps the hover in step with a faster run: at a pace of 2 it lasts 0.05
    // s.
    co_await Seconds(kHoverSeconds / Pace());
    co_await C_DuckMove(0, Easing::FunctionType::InSine);
    duckSG->Loop(0, "walk");
}

Routine DuckPuzzleCaveInsideCity::C_DuckMove(float endPos, Easing::FunctionType functionType) {
    const float start = duckT->LocalPosition().y;
    co_await C_PacedTween(kRiseSeconds, [&](float t) {
        // The last step writes endPos itself, so rounding in the easing cannot leave the duck a
        // little off the ground.
        duckT->SetLocalPosition({0, t < 1 ? Lerp(start, endPos, Easing::Function(t, functionType)) : endPos});
    });
}
