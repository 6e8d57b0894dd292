#pragma once

#include "Scripts/LVLs/LVL6/PipeHoleLVL6.h"

/// The crane's controls, on a child of their overlay's root. With the key in, held buttons drive the crane and its
/// rope; at the far end of both, the hook takes the cap off the pipe.
class CranePuzzleLVL6 final : public Component {
public:
    /// Its x is compared exactly, so nothing above it may be moved, turned or scaled.
    Ref<Node> craneT;
    /// Its x scale is the rope's length.
    Ref<Node> ropeT;
    Ref<Node> hookT, capT;
    Ref<CanvasGroup> canvasGroup;
    Ref<Skeleton> craneSA, playerJumpSA;
    Ref<Button> closeButton, bonusButton;
    /// Where the hero and the bee go when they leave the cabin.
    Ref<Node> posTriggerT, posBeeTargetT;
    Ref<PipeHoleLVL6> pipeHole;
    List<Ref<ParticleSystem>> smokePS;
    Ref<AudioSource> cableAS, cranAS;

    bool key = false;
    bool win = false;
    float minX = -6.7f, maxX = 4.4f;
    float minY = 0.4f, maxY = kRopeAtCap;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    void ActivePuzzle();
    void CloseButtonClick();
    void ClosePuzzle();

    void LButton() { speedX = -1; }
    void RButton() { speedX = 1; }
    void TButton() { speedY = -1; }
    void BButton() { speedY = 1; }
    void ButtonUp() { speedX = speedY = 0; }

private:
    static constexpr float kRopeAtCap = 1.575f;

    void Drive();
    void Winch();
    void HookCap();

    Routine EngineSound(float endPitch);
    Routine Win();
    Routine StartClosePuzzle();
    Routine BeeExit();

    Ref<Player> player;
    Ref<Bee> bee;
    Ref<Renderer> beeMR;

    float speedX = 0, speedY = 0;
    /// From the hanging cap to the hook.
    Vec2 posOffset{0};
    /// The engine has started, and its pitch follows the crane's motion.
    bool isSound = false;
    float minPitch = 0.85f, msxPitch = 1;
    float startEngineTime = 0.5f;
};
