#pragma once

#include "Engine/Engine.h"

/// Runs the title: it hints at the door, and opens it on the scene that the player was last in.
class StartGame final : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(pressImage, doorSA, versionText); }
    void Start() override;

    void Play();

private:
    Routine C_PressImage();
    Routine C_Play();

    int lastLevel = 1;
    Ref<Image> pressImage;
    Ref<Button> startButton;
    Ref<Skeleton> doorSA;
    Ref<Text> versionText;
};
