/*
 * Fades the story's pictures in one after another, and stays open on the complete story until it
 * is closed. The routine and the button share currentImageIndex: while it points into the list
 * SkipFrame hurries the current picture, and once it is past the end SkipFrame closes the story.
 */
#include "Scripts/LVLs/Menu/Intro.h"

COMPONENT(Intro);

namespace {
constexpr float kPictureSeconds = 3;
constexpr float kHurriedSpeed = 10;
constexpr float kCloseSeconds = 0.5f;
constexpr float kSkipIntroButtonScale = 1.5f;
}  // namespace

void Intro::Start() {
    imageList = imagesT->GetOnEachChild<Image>();
    for (const Ref<Image>& image : imageList) image->color = Color::White(0);

    canvasGroup = node->GetInParents<CanvasGroup>();
    canvasGroup->interactable = true;
    canvasGroup->alpha = 1;

    skipFrameButton->onClick.Add(this, &Intro::SkipFrame);
    skipIntroButton->onClick.Add(this, &Intro::SkipIntro);
    skipIntroButton->node->SetLocalScale(kSkipIntroButtonScale);

    playerCursor = PlayerCursor::Instance;
    playerCursor->CanvasCast(true);
    StartRoutine(C_Intro());
}

void Intro::SkipFrame() {
    if (currentImageIndex >= imageList.Count()) return SkipIntro();
    // C_ChangeAlpha reads this each frame, so a fade already under way speeds up: 1.5 seconds left
    // of the 3 pass in 0.15. C_Intro resets the speed and the button after the picture.
    skipFrameSpeed = kHurriedSpeed;
    skipFrameButton->interactable = false;
}

void Intro::SkipIntro() {
    // Stops C_Intro, so that no further picture fades in during the closing.
    StopAllRoutines();
    StartRoutine(C_SkipIntro());
}

Routine Intro::C_Intro() {
    for (int i = 0; i < imageList.Count(); ++i) {
        currentImageIndex = i;
        co_await C_ChangeAlpha(imageList[i], 1, kPictureSeconds);
        skipFrameSpeed = 1;
        skipFrameButton->interactable = true;
    }
    // Moves from the last picture's index to the count, which SkipFrame takes as a complete story.
    ++currentImageIndex;
}

Routine Intro::C_SkipIntro() {
    canvasGroup->interactable = false;
    co_await C_AlphaChange(canvasGroup, 0, kCloseSeconds);
    playerCursor->CanvasCast(false);
    canvasGroup->node->SetActive(false);
}

// Not a tween: its speed may change on the way.
Routine Intro::C_ChangeAlpha(Ref<Image> image, float endValue, float seconds) {
    const float startValue = image->Alpha();
    const auto step = [&] { return Time::Delta() / seconds * skipFrameSpeed; };
    for (float t = step(); t < 1; t += step()) {
        image->SetAlpha(MoveTowards(startValue, endValue, t));
        co_await NextFrame();
    }
    image->SetAlpha(endValue);
}
