/*
 * Gives each crow a routine that loops random idles until CrowFly replaces it with a flight out
 * and back. Crow 0 is special: the scarecrow's collider is on only while it is away, and it does
 * not return before a running shake has ended. DriveAwayCrow stops these routines, so no crow
 * comes back after it.
 */
#include "Scripts/LVLs/Garden/CrowsGarden.h"

#include "Scripts/LVLs/Garden/ScarecrowTriggerGarden.h"

COMPONENT(CrowsGarden);

namespace {

constexpr int kCrowIdles = 3;
constexpr Vec2 kCrowStagger{0, 0.5f};
constexpr Vec2 kTakeOffGap{0.2f, 0.5f};
constexpr float kAwaySeconds = 3;

}  // namespace

void CrowsGarden::Describe(Fields& fields) {
    FIELDS(crowList, scarecrowCollider, scarecrowTrigger);
}

void CrowsGarden::Start() {
    for (Crow& crow : crowList) crow.routine = StartRoutine(C_CrowAnim(&crow));
    scarecrowCollider->SetEnabled(false);
}

void CrowsGarden::CrowFly(int crowIndex) {
    Crow& crow = crowList[crowIndex];
    // Tests and marks in one step, so a second call during the flight does not restart it.
    if (std::exchange(crow.isFly, true)) return;
    RestartRoutine(crow.routine, C_CrowFly(&crow));
    if (crowIndex == 0) scarecrowCollider->SetEnabled(true);
}

void CrowsGarden::DriveAwayCrow() {
    StopAllRoutines();
    StartRoutine(C_DriveAwayCrow());
}

Routine CrowsGarden::C_CrowAnim(Crow* crow) {
    co_await Seconds(Random::Range(kCrowStagger));
    while (true) {
        const std::string idle = Concat("idle", Random::Range(0, kCrowIdles));
        co_await crow->sa->Play(0, idle);
    }
}

Routine CrowsGarden::C_CrowFly(Crow* crow) {
    co_await crow->sa->Play(0, "fly_out");
    crow->isOutOfSight = true;
    co_await Seconds(kAwaySeconds);
    crow->isFly = false;
    if (crow == &crowList[0]) {
        scarecrowCollider->SetEnabled(false);
        while (scarecrowTrigger->shake) co_await NextFrame();
    }
    crow->isOutOfSight = false;
    co_await crow->sa->Play(0, "fly_back");
    crow->triggerCollider->SetEnabled(true);
    crow->routine = StartRoutine(C_CrowAnim(crow));
}

Routine CrowsGarden::C_DriveAwayCrow() {
    for (Crow& crow : crowList) {
        if (crow.isFly) continue;
        crow.triggerCollider->SetEnabled(false);
        // Crow 0 waiting for a shake has `isFly` false already but is still out of sight, so it
        // must not take off again.
        if (!crow.isOutOfSight) crow.sa->Play(0, "fly_out");
        co_await Seconds(Random::Range(kTakeOffGap));
    }
}
