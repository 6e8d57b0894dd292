#pragma once

#include <array>

#include "Scripts/Game.h"

/// The close-up of the lift's controls. With all eight knobs on their marks the action button sends the cabin the way
/// that the panel is turned. The control box in the scene mirrors every move.
class ElevatorPuzzleLVL4 final : public Component {
public:
    static constexpr int kKnobs = 8;

    /// The ride that the panel is solved for.
    enum class State { Unsolved = -1, Down, Up };

    Ref<Node> buttonsT;
    Ref<Button> rotateButton;
    Ref<Node> buttonsPanelT;
    Ref<Node> gameButtonsT;
    Ref<Node> gameButtonsPanelT;
    Ref<Button> actionButton;
    Ref<Button> closeButton;
    Ref<Skeleton> cabinSA;
    Ref<Skeleton> flyPigSA;
    Ref<Collider> cabinTriggerCollider;
    Ref<CanvasGroup> canvasGroup;
    /// Unsolved, then solved.
    List<Color> colors;
    Ref<Image> lightImage;
    Ref<SpriteRenderer> gameLightSR;
    List<AudioClip> buttonACList;
    List<AudioClip> rotateButtonACList;
    List<AudioClip> actionButtonACList;
    /// A finger that taps on the turn button while it asks to be pressed.
    Ref<Skeleton> turnAskSA;
    /// The lit arrows of the card of the two ways, down then up: the one that the panel is set for shows.
    List<Ref<Node>> wayGOs;

    /// The cabin is at the cliff top.
    bool isUP = false;
    /// The pig is.
    bool isAngry = false;
    /// Each knob's quarter turns from its mark.
    std::array<int, kKnobs> currentIndexs{};
    /// The panel is turned over.
    bool panelIsUP = false;
    State state = State::Unsolved;

    void Describe(Fields& fields) override;
    void Start() override;

    void ActivePuzzle();
    void ButtonClick(int index);
    void RotateButtonClick();
    void ActionButtonClick();
    void CloseButtonClick();

private:
    void Scramble();
    float KnobAngle(int index) const;
    void SetLights(Color color);
    void ShowWay();
    void WinCheck();
    void NewPuzzle();
    void ClosePuzzle();

    Routine C_TurnBoth(Ref<Node> overlayT, Ref<Node> gameT, float endAngle);
    Routine C_RotateButton(int index, bool winCheck);
    Routine C_RotatePanel();
    Routine C_LightColorChange(int colorIndex, bool interactable);
    Routine C_StartAction(std::string animation);
    Routine C_StartClosePuzzle();
    Routine C_PressActionButton();
    /// Ends any swelling, and leaves both things at their own size.
    void StopNudging();
    /// Swells a thing twice, to point at it; or, until something changes on the panel, twice and again.
    Routine C_Nudge(Ref<Node> target, bool isUntilChanged);

    List<Ref<Node>> buttonTList;
    List<Ref<Node>> gameButtonTList;
    bool isFirst = true;
    RoutineHandle pressing;
    RoutineHandle nudging;
    RoutineHandle refusing;
};
