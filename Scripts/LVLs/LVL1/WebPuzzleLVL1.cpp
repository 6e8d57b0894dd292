/*
 * Takes the web apart strand by strand and, after the last, plays the bee's release. PreparePuzzle
 * gives each strand's button its index; a press goes through Remove, which starts the strand's
 * flight and counts it at once through CheckWin, without waiting for it to land. When the count
 * reaches the number of children, C_Win fades the overlay, runs the release and hands control back
 * to the hero.
 */
#include "Scripts/LVLs/LVL1/WebPuzzleLVL1.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(WebPuzzleLVL1);

namespace {
constexpr float kStrandSeconds = 1;
constexpr float kStrandEndRadius = 1000;
constexpr float kStrandTurn = 180;
constexpr float kBeeOutAfter = 2;
constexpr int kFreeBeeOrder = 1;
constexpr float kGorgeCameraRight = 1;
constexpr float kCameraSeconds = 5;
}  // namespace

void WebPuzzleLVL1::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(webT, beeSA, gameWebSA, lianaBeeTriggerGO, webRemoveACList, zoomZoneGO, triggerGO);
    fields.Operation("Win", [this] { Win(); });
}

void WebPuzzleLVL1::PreparePuzzle() {
    bee = Bee::Instance;
    cameraMovement = CameraMovement::Instance;
    zoomZoneGO->SetActive(false);
    lianaBeeTriggerGO->SetActive(false);

    webCount = webT->ChildCount();
    for (int i = 0; i < webCount; ++i) {
        const Ref<Node> strand = webT->Child(i);
        webElementList.push_back({strand, strand->Get<Button>(), strand->Get<Image>()});
        // The index is the key to webElementList, so the list must be empty when this loop starts
        // and keep its order afterwards.
        webElementList[i].button->onClick.Add(this, [this, i] { Remove(i); });
    }
}

void WebPuzzleLVL1::Remove(int index) {
    PlaySound(webRemoveACList);
    StartRoutine(C_Remove(webElementList[index]));
    CheckWin();
}

void WebPuzzleLVL1::CheckWin() {
    // Each strand must be counted once: with ten strands the tenth call wins, and an eleventh
    // would start C_Win again.
    if (++webClear >= webCount) Win();
}

void WebPuzzleLVL1::Win() {
    StartRoutine(C_Win());
}

Routine WebPuzzleLVL1::C_Remove(WebElement webElement) {
    webElement.button->interactable = false;
    co_await C_FlyAway(webElement.image);
}

Routine WebPuzzleLVL1::C_FlyAway(Ref<Image> strand) {
    // It comes to rest unseen over its neighbours, and must not take their taps.
    strand->raycastTarget = false;
    const Vec2 startPos = strand->node->LocalPosition();
    // A strand at (30, 40) has the direction (0.6, 0.8) and so ends at (600, 800).
    const Vec2 endPos = Normalized(startPos) * kStrandEndRadius;
    co_await Tween(kStrandSeconds, [&](float t) {
        strand->node->SetAngle(SmoothStep(t) * kStrandTurn);
        strand->node->SetLocalPosition(Lerp(startPos, endPos, t));
        strand->color = Color::White(1 - SmoothStep(t));
    });
}

Routine WebPuzzleLVL1::C_Win() {
    SolvedFlourish::Show(*node);
    triggerGO->SetActive(false);
    canvasGroup->blocksRaycasts = false;
    co_await C_AlphaChange(canvasGroup, 0, Overlay::kFadeSeconds);

    zoomZoneGO->SetActive(true);
    // The camera runs it, because it outlasts the overlay.
    cameraMovement->StartRoutine(C_CameraChangeRight());
    player->skeletonAnimation->Play(1, "level1_release_bee");
    gameWebSA->Play(0, "broken");
    // The entry is kept so that the sorting order can change two seconds into the animation and
    // the rest of it still be waited for.
    const TrackEntry release = beeSA->Play(0, "release_web");
    co_await Seconds(kBeeOutAfter);

    beeSA->sortingOrder = kFreeBeeOrder;
    co_await release;

    beeSA->Loop(0, "fly");
    lianaBeeTriggerGO->SetActive(true);
    bee->isFreezed = false;
    player->UnFreez();
    playerCursor->CanvasCast(false);
    puzzleGO->SetActive(false);
}

Routine WebPuzzleLVL1::C_CameraChangeRight() {
    return C_FieldChange(cameraMovement, &CameraMovement::right, kGorgeCameraRight, kCameraSeconds);
}
