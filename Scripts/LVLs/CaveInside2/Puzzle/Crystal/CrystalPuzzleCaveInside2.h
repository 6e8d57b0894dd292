#pragma once

#include "Scripts/Game.h"

class CranePuzzleCaveInside2;

/// The light device's overlay. Rays of red, blue and green add up on the crystal's four faces until each has the colour
/// set beside it. A white face is empty, so one that has taken all three starts over.
class CrystalPuzzleCaveInside2 final : public Component {
public:
    static constexpr int kFaces = 4;
    static constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0};
    static inline const List<Color> colorList{kRed, kBlue, kGreen};
    static inline const List<std::string> skinList{"Red", "Blue", "Green"};

    static bool SameColor(Color a, Color b);
    /// What a face becomes under a ray.
    static Color Mixed(Color face, Color ray);

    Ref<Button> closeButton, crystalRotateButton, colorRotateButton, actionButton;
    Ref<Node> triggerGO, crystalT, crystalHelpT, colorT;
    Ref<Renderer> emitterSR;
    Ref<Skeleton> raySA, deviceCrystallClosedSA;
    Ref<CranePuzzleCaveInside2> cranePuzzle;
    Color winColor;
    Ref<AudioSource> audioSource;
    AudioClip rotateCrystalAC, rotateColorAC, winAC;

    Ref<Node> puzzleGO;
    Ref<CanvasGroup> canvasGroup;
    List<Ref<Renderer>> crystalPartSRList;
    List<Color> winColorList;
    /// The crystal sits in the device.
    bool isCrystal = false;
    /// A turn, a shot or the win is running.
    bool isAction = false;
    /// The face that looks at the emitter.
    int rotateIndex = 0;
    int colorIndex = 0;

    void Describe(Fields& fields) override;
    void Start() override;

    void ActivePuzzle();
    void RotateCrystal();
    void RotateColor();
    void Action();
    void CloseButton();
    void Win();

private:
    void DrawTargets();
    void CheckWin();
    void Close();
    static void PlaySound(Ref<AudioSource> source, AudioClip audioClip);
    static Routine C_ChangeColor(Ref<Renderer> sr, Color endColor);
    Routine C_Show();
    Routine C_Close();
    Routine C_RotateCrystal(Ref<Node> itemT, float endAngle);
    Routine C_RotateColor(Ref<Node> itemT, float endAngle);
    Routine C_Action();
    Routine C_Win();

    Ref<Skeleton> crystalSA;
    Ref<ParticleSystem> crystalPS;
    RoutineHandle closing;
};
