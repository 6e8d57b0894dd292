#pragma once

#include "Scripts/Game.h"

class CrystalPuzzleCaveInside2;

/// The controls of the crane over the hall. It carries the crystal from the golem to the light device, and from there,
/// once it is charged, to the locomotive.
class CranePuzzleCaveInside2 final : public Component {
public:
    /// The values of `phase`.
    static constexpr int kWithGolem = 0, kToDevice = 1, kToLocomotive = 3, kDelivered = 4;
    /// Where the hook is, from the crystal that it grips.
    static constexpr Vec2 crystalPosOffset{0, 2};
    /// The hook's travel beneath the carriage.
    static constexpr float minY = -7, maxY = -2;

    Ref<Button> closeButton;
    Ref<CameraMovement> cameraMovement;
    /// The carriage, and the hook that hangs from it.
    Ref<Node> craneT, craneTargetT;
    Ref<Node> crystalT, crystalDeviceTargetT, crystalLocomotiveTargetT, locomotiveLightT;
    Ref<Node> crystalPuzzleTriggerGO, locomotiveTriggerGO;
    Ref<Skeleton> lakeGolemSA, deviceCrystallDoorSA, deviceCrystallClosedSA, locomotiveSA;
    Ref<Light2D> deviceCrystalLight, locomotiveCrystalLight;
    Ref<AudioSource> cableAS, cranAS, deviceCrystalAS, locoAS;
    Ref<CrystalPuzzleCaveInside2> crystalPuzzle;
    float minX = -10, maxX = 27;
    int phase = kWithGolem;

    Ref<Node> puzzleGO;
    Ref<CanvasGroup> canvasGroup;
    /// The hook carries the crystal.
    bool crystal = false;
    /// A grip or a setting down, during which the controls do nothing.
    RoutineHandle actionCoroutine;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    void ActivePuzzle();
    void LButton() { speedX = -kCarriageSpeed; }
    void RButton() { speedX = kCarriageSpeed; }
    void TButton() { speedY = kHookSpeed; }
    void BButton() { speedY = -kHookSpeed; }
    void ButtonUp() { speedX = speedY = 0; }
    void TakeButton();
    void CloseButton();

private:
    static constexpr float kCarriageSpeed = 2;
    static constexpr float kHookSpeed = 1;

    Routine C_Show();
    Routine C_Close();
    Routine C_Sound();
    Routine C_CraneMove(Vec2 endPos, float seconds);
    void ValumeChange(Ref<AudioSource> audioSource, float endValume);
    static Routine C_ValumeChange(Ref<AudioSource> audioSource, float endValume);
    Routine C_CristalMountedSound(float endVolume);
    void LightRadiusChange(Ref<Light2D> light, float endInnerRadius, float endOuterRadius);
    static Routine C_LightRadiusChange(Ref<Light2D> light, float endInnerRadius, float endOuterRadius);

    float HookDistance(const Node* place) const;
    Routine C_Settle(Ref<Node> place);
    Routine C_Shift(Vec2 way);
    Routine C_TakeCrystal();
    Routine C_DeviceSetCrystal();
    Routine C_LocomotiveSetCrystal();
    Routine C_OpenDeviceCrystallDoor();
    void WatchDevice();
    void WatchLocomotive();
    void HandleEvent(const TrackEntry& trackEntry, const std::string& e);

    Ref<Player> player;
    Ref<Skeleton> craneSA;
    List<Ref<Light2D>> locomotiveLightList;
    Vec2 defCameraOffset{0};
    Vec2 craneTargetPos{0};
    float speedX = 0, speedY = 0;
    bool isOpenDeviceCrystalDoor = false;
    bool isOpenLocomotiverystalDoor = false;
    RoutineHandle volumeChangeCoroutine, deviceCrystalLightCoroutine;
};
