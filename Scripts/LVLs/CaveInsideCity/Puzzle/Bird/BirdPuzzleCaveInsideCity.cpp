/*
 * Leaves the bird's flight to physics: it falls while its body is simulated, a flap replaces its
 * velocity, and its tilt is read from that velocity. Outside a run the simulation is off, which
 * holds it still.
 */
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Bird/BirdPuzzleCaveInsideCity.h"

COMPONENT(SectionBirdPuzzleCaveInsideCity);
COMPONENT(BirdPuzzleCaveInsideCity);

void SectionBirdPuzzleCaveInsideCity::Describe(Fields& fields) {
    RunnerSection::Describe(fields);
    FIELDS(pipesT);
}

void SectionBirdPuzzleCaveInsideCity::PrepareSection() {
    ScatterClouds(kCloudReach);
    pipesT->SetLocalPosition(RandomPlace(kPipeReach));
}

void BirdPuzzleCaveInsideCity::Describe(Fields& fields) {
    RunnerPuzzle::Describe(fields);
    FIELDS(jumpForse, birdT);
}

void BirdPuzzleCaveInsideCity::PrepareRunner() {
    birdRB = birdT->Get<Rigidbody>();
    birdRB->simulated = false;
    defPos = birdT->LocalPosition();
}

void BirdPuzzleCaveInsideCity::ResetRunner() {
    // A run that was closed midway has left it falling.
    birdRB->simulated = false;
    // A bird closed in mid-fall would otherwise carry that speed into the next run.
    birdRB->velocity = Vec2(0);
    birdT->SetLocalPosition(defPos);
    birdT->SetLocalAngle(0);
}

void BirdPuzzleCaveInsideCity::StartRunner() {
    birdRB->simulated = true;
    birdT->SetLocalAngle(0);
}

void BirdPuzzleCaveInsideCity::Jump() {
    PlaySound(jumpAC);
    // Setting the speed, not adding to it, makes flaps equal: from -8 or from 2, the default gives
    // 5.
    birdRB->velocity = {0, jumpForse};
}
