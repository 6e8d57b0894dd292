#pragma once

#include "Scripts/Game.h"

/// The picture story that opens the game. Its pictures fade in one after another, then it waits to be closed.
class Intro final : public Component {
public:
    /// Its children are the pictures, in the order of the story.
    Ref<Node> imagesT;
    /// The picture that is fading in; past the last one when the story is complete.
    int currentImageIndex = 0;
    List<Ref<Image>> imageList;
    Ref<Button> skipFrameButton;
    Ref<Button> skipIntroButton;

    void Describe(Fields& fields) override { FIELDS(imagesT, skipFrameButton, skipIntroButton); }
    void Start() override;

    /// Hurries the picture that is fading in, or closes a complete story.
    void SkipFrame();
    void SkipIntro();

private:
    Routine C_Intro();
    Routine C_SkipIntro();
    Routine C_ChangeAlpha(Ref<Image> image, float endValue, float seconds);

    float skipFrameSpeed = 1;
    Ref<CanvasGroup> canvasGroup;
    Ref<PlayerCursor> playerCursor;
};
