/*
 * Deals the fireflies to random places on a turning ring and has them opened two at a time until
 * all the pairs are found. Each tap shuts the canvas group while its firefly opens, so taps are
 * judged one by one. The close button and a win share one way out, StartClosePuzzle, which either
 * turns the trigger back on for another try or lights the lantern and opens the exit.
 */
#include "Scripts/LVLs/Cave/FireflyPuzzle/FireflyPuzzleCave.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(FireflyPuzzleCave);

namespace {
constexpr float kRingDegreesASecond = 10;
}  // namespace

void FireflyPuzzleCave::Describe(Fields& fields) {
    FIELDS(fireflysT, exitTrigger, lanternLightSR, triggerCollider, closeButton, showAC, hideAC, fireflysOpenAC,
           fireflysCloceAC, matchAC);
}

void FireflyPuzzleCave::Start() {
    canvasGroup = node->GetInParents<CanvasGroup>();
    canvasGroup->interactable = false;
    canvasGroup->alpha = 0;
    closeButton->onClick.Add(this, &FireflyPuzzleCave::CloseButtonClick);

    List<int> freeSlots{0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 0; i < kSlots; ++i) {
        const int slot = Random::Pick(freeSlots);
        std::erase(freeSlots, slot);
        const Ref<Node> child = fireflysT->Child(i);
        child->SetAngle(360.0f / kSlots * static_cast<float>(slot));
        // The number comes from the child and the place from the draw: children 1 and 5 both get
        // number 1, wherever they land. A child in slot 3 is turned to 135 degrees.
        fireflyArray[slot] = {i % kPairs, child->GetInChildren<Skeleton>(), child->GetInChildren<Button>()};
        fireflyArray[slot].button->onClick.Add(this, [this, slot] { ButtonClick(slot); });
    }
    node->SetActive(false);
}

void FireflyPuzzleCave::Update() {
    fireflysT->SetLocalAngle(fireflysT->LocalAngle() + kRingDegreesASecond * Time::Delta());
}

void FireflyPuzzleCave::ActivePuzzle() {
    Overlay::TakeInput();
    PlaySound(showAC);
    StartRoutine(std::exchange(isFirst, false) ? FirstShow() : ShowHide(true));
}

Routine FireflyPuzzleCave::ShowHide(bool isShow) {
    // The group shuts before a fade out and opens only after a fade in, so a half-seen puzzle
    // takes no taps.
    if (!isShow) canvasGroup->interactable = false;
    co_await C_AlphaChange(canvasGroup, isShow ? 1 : 0, Overlay::kFadeSeconds);
    if (isShow) canvasGroup->interactable = true;
}

Routine FireflyPuzzleCave::FirstShow() {
    co_await ShowHide(true);
    // ShowHide has just opened the group, which must stay shut until both ripples are through.
    canvasGroup->interactable = false;
    co_await C_Ripple("open_fly");
    co_await Seconds(0.3f);
    co_await C_Ripple("idle");
    canvasGroup->interactable = true;
}

Routine FireflyPuzzleCave::C_Ripple(std::string animation) {
    // The array goes by place, not by child, so the ripple runs round the ring in order.
    for (const Firefly& firefly : fireflyArray) {
        firefly.skeletonGraphic->Loop(0, animation);
        co_await Seconds(0.1f);
    }
}

Routine FireflyPuzzleCave::C_ButtonClick(const Firefly* firefly) {
    canvasGroup->interactable = false;
    PlaySound(fireflysOpenAC);
    co_await firefly->skeletonGraphic->Loop(0, "open_fly");

    // Takes the first firefly and clears the selection in one go, so the next tap starts a new
    // pair.
    if (const Firefly* first = std::exchange(selectFirefly, nullptr)) {
        const bool isPair = first->number == firefly->number;
        PlaySound(isPair ? matchAC : fireflysCloceAC);
        for (const Firefly* each : {first, firefly}) {
            each->skeletonGraphic->Loop(0, isPair ? "match_fly" : "idle");
            // A miss gives both buttons back, including the first one's, which was switched off
            // when it was picked. A matched pair stays off.
            each->button->interactable = !isPair;
        }
        if (isPair) ++winCount;
    } else {
        selectFirefly = firefly;
        // Otherwise a second tap on the same firefly would match it with itself.
        firefly->button->interactable = false;
    }

    // After the last pair the group stays shut through the flourish, until the puzzle closes.
    if (winCount < kPairs) {
        canvasGroup->interactable = true;
        co_return;
    }
    isWin = true;
    SolvedFlourish::Show(*node);
    co_await Seconds(1);
    CloseButtonClick();
}

void FireflyPuzzleCave::CloseButtonClick() {
    canvasGroup->interactable = false;
    StartRoutine(StartClosePuzzle());
}

Routine FireflyPuzzleCave::StartClosePuzzle() {
    PlaySound(hideAC);
    co_await ShowHide(false);
    if (isWin) {
        // The exit opens only once the light is fully up, a little over three seconds later.
        co_await C_LanternLight();
        exitTrigger->isAvailable = true;
    }
    triggerCollider->SetEnabled(!isWin);
    ClosePuzzle();
}

void FireflyPuzzleCave::ClosePuzzle() {
    Overlay::ReturnInput();
    // Must come last, as the closing routine runs on this node.
    node->SetActive(false);
}

Routine FireflyPuzzleCave::C_LanternLight() {
    co_await Seconds(0.3f);
    Player::Instance->skeletonAnimation->Play(1, "light_lantern");
    lanternLightSR->color = {1, 1, 1, 0};
    lanternLightSR->node->SetActive(true);
    co_await C_AlphaChange(lanternLightSR, 1, 3);
}
