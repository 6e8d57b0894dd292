#include "Scripts/LVLs/LVL1/WebPuzzleLVL1.h"

/// Makes a strand come away silently at a press, and count once it has gone. A strand whose button also works would
/// count twice.
class WebElementLVL1 final : public Component, public PointerHandler {
public:
    void Start() override {
        webPuzzle = node->GetInParents<WebPuzzleLVL1>();
        image = node->Get<Image>();
    }

    void OnPointerDown(const PointerEvent&) override {
        if (isHide) return;
        isHide = true;
        StartRoutine(C_Remove());
    }

private:
    Routine C_Remove() {
        co_await WebPuzzleLVL1::C_FlyAway(image);
        co_await NextFrame();
        webPuzzle->CheckWin();
        node->Destroy();
    }

    Ref<Image> image;
    Ref<WebPuzzleLVL1> webPuzzle;
    bool isHide = false;
};
COMPONENT(WebElementLVL1);
