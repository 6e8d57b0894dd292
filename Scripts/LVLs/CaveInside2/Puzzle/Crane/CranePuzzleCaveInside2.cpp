/*
 * Drives the crane and what goes with it: the camera, the motor sounds and the lights. Update
 * moves the carriage sideways and the hook up and down from two speeds, unless an action routine
 * has the crane, and C_Sound listens to the hook's actual movement and not to the speeds.
 * ActivePuzzle hands the camera to the hook, and C_Close gives it back to the hero with the offset
 * saved in Start.
 */
#include "Scripts/LVLs/CaveInside2/Puzzle/Crane/CranePuzzleCaveInside2.h"

#include "Scripts/LVLs/CaveInside2/Puzzle/Crystal/CrystalPuzzleCaveInside2.h"

COMPONENT(CranePuzzleCaveInside2);

namespace {

constexpr Vec2 kHookCameraOffset{0, -2};
constexpr float kHumSeconds = 1;
constexpr float kLightSeconds = 0.5f;

// Pitch climbs from 0 to 1 in 0.2 seconds and volume in 0.1, and both fall at the same rates. A
// frame of 0.02 seconds adds 0.1 to the pitch and 0.2 to the volume.
void RevMotor(AudioSource& motor, bool isRunning) {
    constexpr float kPitchRate = 5;
    constexpr float kVolumeRate = 10;
    const float step = isRunning ? Time::Delta() : -Time::Delta();
    motor.pitch = Clamp01(motor.pitch + kPitchRate * step);
    motor.volume = Clamp01(motor.volume + kVolumeRate * step);
}

}  // namespace

void CranePuzzleCaveInside2::Describe(Fields& fields) {
    FIELDS(closeButton, cameraMovement, craneT, craneTargetT, crystalT, lakeGolemSA, deviceCrystallDoorSA,
           deviceCrystallClosedSA, locomotiveSA, locomotiveLightT, crystalPuzzleTriggerGO, crystalDeviceTargetT);
    FIELDS(crystalLocomotiveTargetT, locomotiveTriggerGO, minX, maxX, cableAS, cranAS, phase, crystalPuzzle,
           deviceCrystalAS, locoAS, deviceCrystalLight, locomotiveCrystalLight);
    fields.Operation("LButton", [this] { LButton(); });
    fields.Operation("RButton", [this] { RButton(); });
    fields.Operation("TButton", [this] { TButton(); });
    fields.Operation("BButton", [this] { BButton(); });
    fields.Operation("ButtonUp", [this] { ButtonUp(); });
    fields.Operation("TakeButton", [this] { TakeButton(); });
}

void CranePuzzleCaveInside2::Start() {
    player = Player::Instance;
    canvasGroup = node->GetInParents<CanvasGroup>();
    puzzleGO = node->GetInParents<Canvas>()->node;
    craneSA = craneT->GetInChildren<Skeleton>();
    locomotiveSA->onEvent.Add(this, &CranePuzzleCaveInside2::HandleEvent);
    // Saved before ActivePuzzle replaces it with the hook's offset; C_Close restores it.
    defCameraOffset = cameraMovement->offset;
    closeButton->onClick.Add(this, &CranePuzzleCaveInside2::CloseButton);

    locomotiveLightList = locomotiveLightT->GetAllInChildren<Light2D>();
    for (const auto& light : locomotiveLightList) light->innerRadius = light->outerRadius = 0;
    locomotiveLightT->SetActive(false);

    locomotiveTriggerGO->SetActive(false);
    Overlay::Conceal(canvasGroup);
    crystalPuzzleTriggerGO->SetActive(false);
    deviceCrystalAS->volume = 0;
    puzzleGO->SetActive(false);
}

void CranePuzzleCaveInside2::Update() {
    // While an action runs the speeds are ignored, so the two cannot pull the crane different
    // ways.
    if (actionCoroutine) return;
    if (speedX != 0) {
        const Vec2 carriage = craneT->LocalPosition();
        // The limits are in the parent's space. With maxX at 5, a step from 4.9 to 5.1 stops at 5.
        craneT->SetLocalPosition({std::clamp(carriage.x + speedX * Time::Delta(), minX, maxX), carriage.y});
    }
    if (speedY != 0) {
        const float height = craneTargetT->LocalPosition().y + speedY * Time::Delta();
        craneTargetT->SetLocalPosition({0, std::clamp(height, minY, maxY)});
    }
}

void CranePuzzleCaveInside2::ActivePuzzle() {
    Overlay::TakeInput();
    cameraMovement->targetT = craneTargetT;
    cameraMovement->offset = kHookCameraOffset;
    // Both motors play from the start; C_Sound makes them heard or silent through pitch and
    // volume.
    cranAS->Play();
    cableAS->Play();
    StartRoutine(C_Sound());
    StartRoutine(C_OpenDeviceCrystallDoor());
    StartRoutine(C_Show());
}

void CranePuzzleCaveInside2::CloseButton() {
    UIEventManager::HidePuzzle();
    StartRoutine(C_Close());
}

Routine CranePuzzleCaveInside2::C_Show() {
    UIEventManager::ShowPuzzle();
    co_await Overlay::C_Show(canvasGroup);
}

Routine CranePuzzleCaveInside2::C_Close() {
    // Input is cut off before the wait, and an action already under way is allowed to finish
    // before the sounds stop and the camera leaves.
    canvasGroup->blocksRaycasts = false;
    if (actionCoroutine) co_await actionCoroutine;
    cranAS->Stop();
    cableAS->Stop();
    cameraMovement->targetT = player->node;
    cameraMovement->offset = defCameraOffset;
    co_await Overlay::C_Close(canvasGroup, puzzleGO);
}

Routine CranePuzzleCaveInside2::C_Sound() {
    while (true) {
        const Vec2 hook = craneTargetT->Position();
        // Compares with the place a frame ago. A carriage held against its limit no longer changes
        // x, so its motor dies down even while speedX is set.
        RevMotor(*cranAS, hook.x != craneTargetPos.x);
        RevMotor(*cableAS, hook.y != craneTargetPos.y);
        craneTargetPos = hook;
        co_await NextFrame();
    }
}

Routine CranePuzzleCaveInside2::C_CraneMove(Vec2 endPos, float seconds) {
    // The x is the carriage's and the y the hook's, both in the world, and endPos is read the same
    // way. The minX to maxX limits are not applied here.
    const Vec2 start{craneT->Position().x, craneTargetT->Position().y};
    co_await C_ValueChange(start, endPos, seconds, [&](Vec2 place) {
        craneT->SetPosition({place.x, craneT->Position().y});
        craneTargetT->SetPosition({craneTargetT->Position().x, place.y});
    });
}

void CranePuzzleCaveInside2::ValumeChange(Ref<AudioSource> audioSource, float endValume) {
    // One handle serves whichever source is passed, so a new change takes the place of the one
    // before it, even on another source.
    RestartRoutine(volumeChangeCoroutine, C_ValumeChange(audioSource, endValume));
}

Routine CranePuzzleCaveInside2::C_ValumeChange(Ref<AudioSource> audioSource, float endValume) {
    return C_Approach(audioSource->volume, endValume, 1,
                      [audioSource](float level) { audioSource->volume = audioSource->pitch = level; });
}

Routine CranePuzzleCaveInside2::C_CristalMountedSound(float endVolume) {
    return C_VolumeChange(deviceCrystalAS, endVolume, kHumSeconds);
}

void CranePuzzleCaveInside2::LightRadiusChange(Ref<Light2D> light, float endInnerRadius, float endOuterRadius) {
    RestartRoutine(deviceCrystalLightCoroutine, C_LightRadiusChange(light, endInnerRadius, endOuterRadius));
}

Routine CranePuzzleCaveInside2::C_LightRadiusChange(Ref<Light2D> light, float endInnerRadius, float endOuterRadius) {
    const Vec2 start{light->innerRadius, light->outerRadius};
    // Inner and outer radius travel as one vector, so they arrive together. The light is captured
    // by value, since the routine outlives this call.
    return C_ValueChange(start, Vec2(endInnerRadius, endOuterRadius), kLightSeconds, [light](Vec2 radii) {
        light->innerRadius = radii.x;
        light->outerRadius = radii.y;
    });
}
