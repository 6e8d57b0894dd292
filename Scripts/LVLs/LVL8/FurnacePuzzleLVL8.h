#pragma once

#include <array>

#include "Scripts/LVLs/LVL8/SisterLVL8.h"

/// The furnace's controls: two codes, then four toggles that lie under the digit panel. It opens the sister's cell.
/// The furnace in the world mirrors every change. The overlay is its parent.
class FurnacePuzzleLVL8 final : public Component {
public:
    static constexpr int kCodes = 2;
    using Code = std::array<int, 3>;
    /// Quarter turns counter-clockwise from pointing left.
    using TogglePositions = std::array<int, 4>;

    Ref<Skeleton> redLightSA;
    Ref<Skeleton> doorSA;
    /// One for each code.
    List<Ref<Skeleton>> bubblesSA;
    Ref<SisterLVL8> sister;
    Ref<Node> gameFurnanceT;
    Ref<Node> buttonsPanelT, gameButtonsPanelT;
    List<Sprite> buttonSpriteList, gameButtonSpriteList;
    /// The first child holds the toggles and the second their markers.
    Ref<Node> togglesPanelT, gameTogglesPanelT;
    /// Left, then right.
    List<Sprite> markerSpriteList;
    Ref<Button> closeButton, resetButton;
    Ref<Collider> triggerCollider;
    /// The top floor, which adopts the cell's ground. Until then that is a later sibling of the three floors.
    Ref<Node> thirdNodeT;
    Ref<Node> roomNodeGO;
    Ref<Node> alarmSoundPointGO;
    List<AudioClip> buttonACList, resetButtonACList, toggleACList;
    List<AudioClip> correctCodeACList, movePanelACList, correctToggleACList;

    /// The number of codes accepted so far.
    int state = 0;
    bool win = false;
    Code currentButtonIndex{};
    std::array<Code, kCodes> winButtonIndex{};
    TogglePositions currentToggleIndex{3, 3, 1, 1};
    TogglePositions winToggleIndex{};

    void Describe(Fields& fields) override;
    void Start() override;

    void ActivePuzzle();
    void BottonClick(int index);
    void ResetButtonClick();
    void ToggleButtonClick(int index);
    void CloseButtonClick();
    void ClosePuzzle();

private:
    void PrepareButtons();
    void DrawCodes();
    void PrepareToggles();
    void ShowDigit(int index, int digit);
    void LoopFurnaces(std::string_view animation);
    void ButtonsWinCheck();
    void TogglesWinCheck();
    void OpenRoom();

    Routine StartTogglePuzzle();
    Routine RotateToggleButton(int index);
    Routine StartClosePuzzle();

    Ref<Skeleton> furnanceSG, furnanceSA;
    Ref<CanvasGroup> canvasGroup, buttonCanvasGroup;
    List<Ref<Image>> buttonImageList;
    List<Ref<SpriteRenderer>> gameButtonSRList;
    List<Ref<Node>> toggleTList, gameToggleTList;
};
