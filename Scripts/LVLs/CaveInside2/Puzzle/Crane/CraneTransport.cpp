// The crane's grip, and how the light device and the locomotive answer the crystal that it carries.

#include "Scripts/LVLs/CaveInside2/Puzzle/Crane/CranePuzzleCaveInside2.h"
#include "Scripts/LVLs/CaveInside2/Puzzle/Crystal/CrystalPuzzleCaveInside2.h"

namespace {

// Compared with HookDistance, which aims above the place itself; a hook exactly 2 units off
// already misses.
constexpr float kGripReach = 2;
constexpr float kEmptyGripSeconds = 0.1f;
constexpr float kShiftSeconds = 1;
constexpr Vec2 kLift{0, 1};
constexpr Vec2 kClearOfDevice{-5, 0};
constexpr Vec2 kClearOfLocomotive{0, 3};

/// How near the crystal must come for a seat to open, and the light that it then gives.
struct Welcome {
    // The seat opens below this distance and shuts above it; at exactly this distance it stays as
    // it was.
    float distance, innerRadius, outerRadius;
};
constexpr Welcome kDeviceWelcome{5, 1.8f, 4.8f};
constexpr Welcome kLocomotiveWelcome{3, 2, 5};

/// A row for each of the train's lights, in their order.
struct TrainLamp {
    std::string_view event;
    float innerRadius, outerRadius;
};
// A row's index is also the index into locomotiveLightList, so both must keep the same order and
// the list needs an entry for each row. LocoLightOn stands twice because one event lights two
// lamps.
constexpr TrainLamp kTrainLamps[]{
    {"LocoLightOn", 6, 15}, {"LocoLightOn", 1, 3}, {"Carriage1LightOn", 2, 4}, {"Carriage2LightOn", 2, 4}};

}  // namespace

void CranePuzzleCaveInside2::TakeButton() {
    // A press during a running grip or setting down is dropped, not queued.
    if (actionCoroutine) return;
    if (!crystal) {
        actionCoroutine = StartRoutine(C_TakeCrystal());
    } else {
        actionCoroutine = StartRoutine(phase < kToLocomotive ? C_DeviceSetCrystal() : C_LocomotiveSetCrystal());
    }
}

// Measures to the point where the hook would grip, not to the place itself. For a place at (10,
// -6) that point is (10, -4), so a hook at (10, -3) is 1 unit away.
float CranePuzzleCaveInside2::HookDistance(const Node* place) const {
    return Distance(place->Position() + crystalPosOffset, craneTargetT->Position());
}

// The distance doubles as the duration, so the hook covers one unit a second on average. The
// callers check kGripReach first, which keeps the move under two seconds.
Routine CranePuzzleCaveInside2::C_Settle(Ref<Node> place) {
    return C_CraneMove(place->Position() + crystalPosOffset, HookDistance(place));
}

Routine CranePuzzleCaveInside2::C_Shift(Vec2 way) {
    return C_CraneMove(craneTargetT->Position() + way, kShiftSeconds);
}

Routine CranePuzzleCaveInside2::C_TakeCrystal() {
    // Out of reach, already delivered or inactive: the claw shuts and opens on nothing, and
    // neither phase nor crystal changes.
    if (HookDistance(crystalT) >= kGripReach || phase > kToLocomotive || !crystalT->ActiveInHierarchy()) {
        co_await craneSA->Play(0, "take_on");
        co_await Seconds(kEmptyGripSeconds);
        co_await craneSA->Play(0, "take_off");
        co_return;
    }

    // Set before the hook moves, while the crystal gets its new parent only after the claw has
    // shut, so it stays in place during the approach.
    crystal = true;
    co_await C_Settle(crystalT);
    co_await craneSA->Play(0, "take_on");
    crystalT->SetParent(craneTargetT);
    if (phase == kWithGolem) {
        phase = kToDevice;
        lakeGolemSA->Play(0, "hide");
    } else if (phase == kToLocomotive) {
        // Reset by hand, because WatchDevice does not run in this phase and would leave the flag
        // set.
        isOpenDeviceCrystalDoor = false;
        deviceCrystallDoorSA->Play(0, "close");
        StartRoutine(C_CristalMountedSound(0));
    } else {
        // The crystal comes back out of the device uncharged. The phase stays kToDevice, so it can
        // be set in again, and isCrystal goes false so that the overlay no longer turns it or
        // shoots at it.
        deviceCrystallClosedSA->Play(0, "close");
        crystalPuzzleTriggerGO->SetActive(false);
        crystalPuzzle->isCrystal = false;
    }
    co_await C_Shift(kLift);
}

Routine CranePuzzleCaveInside2::C_DeviceSetCrystal() {
    if (HookDistance(crystalDeviceTargetT) >= kGripReach) co_return;

    // This stops WatchDevice at once, yet the crystal remains a child of the hook until the claw
    // opens, and so comes down with it.
    crystal = false;
    crystalPuzzle->isCrystal = true;
    co_await C_Settle(crystalDeviceTargetT);
    StartRoutine(C_CristalMountedSound(1));
    co_await craneSA->Play(0, "take_off");
    crystalT->SetParent(crystalDeviceTargetT);
    deviceCrystallClosedSA->Play(0, "open");
    crystalPuzzleTriggerGO->SetActive(true);
    // Straight up first, then 5 units to the left, so that the claw leaves the seat before it
    // travels sideways.
    co_await C_Shift(kLift);
    co_await C_Shift(kClearOfDevice);
}

Routine CranePuzzleCaveInside2::C_LocomotiveSetCrystal() {
    if (HookDistance(crystalLocomotiveTargetT) >= kGripReach) {
        StartRoutine(C_Close());
        co_return;
    }

    crystal = false;
    // Goes from kToLocomotive to kDelivered, after which C_TakeCrystal only makes the empty grip.
    ++phase;
    locomotiveTriggerGO->SetActive(true);
    // The controls stop answering and fade, but the overlay is closed only at the end, after the
    // locomotive has come to life.
    canvasGroup->blocksRaycasts = false;
    StartRoutine(C_AlphaChange(canvasGroup, 0, Overlay::kFadeSeconds));
    co_await C_Settle(crystalLocomotiveTargetT);
    co_await craneSA->Play(0, "take_off");

    crystalT->SetParent(crystalLocomotiveTargetT);
    // Started without waiting, so the hook rises while the locomotive's animation plays.
    StartRoutine(C_Shift(kClearOfLocomotive));
    locomotiveLightT->SetActive(true);
    ValumeChange(locoAS, 1);
    co_await locomotiveSA->Play(0, "active");
    locomotiveSA->Loop(0, "active_loop");
    StartRoutine(C_Close());
}

// Checks once a frame for as long as it runs. The two phase conditions exclude each other, so one
// seat at most is watched, and none while the claw is empty.
Routine CranePuzzleCaveInside2::C_OpenDeviceCrystallDoor() {
    while (true) {
        if (crystal && phase < kToLocomotive) WatchDevice();
        if (crystal && phase == kToLocomotive) WatchLocomotive();
        co_await NextFrame();
    }
}

// The flag makes each crossing count once: coming from 6 units to 4.9 opens the door, further
// frames inside do nothing, and going back out to 5.1 shuts it.
void CranePuzzleCaveInside2::WatchDevice() {
    const float distance = Distance(crystalDeviceTargetT->Position(), crystalT->Position());
    if (distance > kDeviceWelcome.distance && isOpenDeviceCrystalDoor) {
        isOpenDeviceCrystalDoor = false;
        deviceCrystallDoorSA->Play(0, "close");
        LightRadiusChange(deviceCrystalLight, 0, 0);
        ValumeChange(deviceCrystalAS, 0);
    } else if (distance < kDeviceWelcome.distance && !isOpenDeviceCrystalDoor) {
        isOpenDeviceCrystalDoor = true;
        deviceCrystallDoorSA->Play(0, "open");
        crystalPuzzleTriggerGO->SetActive(true);
        LightRadiusChange(deviceCrystalLight, kDeviceWelcome.innerRadius, kDeviceWelcome.outerRadius);
        ValumeChange(deviceCrystalAS, 1);
    }
}

// Works as WatchDevice does, with the border at 3 units and a flag of its own.
void CranePuzzleCaveInside2::WatchLocomotive() {
    const float distance = Distance(crystalLocomotiveTargetT->Position(), crystalT->Position());
    if (distance > kLocomotiveWelcome.distance && isOpenLocomotiverystalDoor) {
        isOpenLocomotiverystalDoor = false;
        locomotiveSA->Play(0, "crystal_off");
        LightRadiusChange(locomotiveCrystalLight, 0, 0);
    } else if (distance < kLocomotiveWelcome.distance && !isOpenLocomotiverystalDoor) {
        isOpenLocomotiverystalDoor = true;
        locomotiveSA->Play(0, "crystal_on");
        LightRadiusChange(locomotiveCrystalLight, kLocomotiveWelcome.innerRadius, kLocomotiveWelcome.outerRadius);
    }
}

void CranePuzzleCaveInside2::HandleEvent(const TrackEntry&, const std::string& e) {
    // The loop goes on after a match, since an event may have several rows; an event without a row
    // changes nothing.
    for (int i = 0; i < std::ssize(kTrainLamps); ++i) {
        const TrainLamp& lamp = kTrainLamps[i];
        if (lamp.event != e) continue;
        StartRoutine(C_LightRadiusChange(locomotiveLightList[i], lamp.innerRadius, lamp.outerRadius));
    }
}
