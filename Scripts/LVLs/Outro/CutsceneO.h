#pragma once

#include "Scripts/Game.h"

/// The ending: the flying machine leaves for home, and flies on until the player returns to the title.
class CutsceneO final : public Component {
public:
    static constexpr int kAchievement = 7;

    Ref<Skeleton> flyMachineSG;
    /// The closing picture.
    Ref<Skeleton> finSG;
    Ref<Button> CloseButton;
    /// The hint that pulses over the button.
    Ref<Image> pressImage;

    void Describe(Fields& fields) override { FIELDS(flyMachineSG, finSG, CloseButton, pressImage); }
    void Start() override;

    void CloseOutro();

private:
    Routine C_Cutscene();
    Routine PressImage();
    Routine OffPressImage();

    /// The cutscene, and after it the hint.
    RoutineHandle coroutine;
};
