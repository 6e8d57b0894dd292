/*
 * Runs a puzzle in two stages: codes entered on digit buttons, then toggles turned to match their
 * markers. Buttons, toggles and furnace are drawn twice, on the overlay and in the scene, and are
 * changed together. state counts the codes solved; when all are, the button panel slides down and
 * the toggles decide the win. Winning opens the door and the room and frees the sister, while
 * closing unsolved gives the trigger back.
 */
#include "Scripts/LVLs/LVL8/FurnacePuzzleLVL8.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(FurnacePuzzleLVL8);

namespace {

constexpr int kDigitFaces = 6;
constexpr int kToggleStops = 4;
constexpr float kToggleStep = 90;
constexpr float kToggleSeconds = 0.5f;
constexpr float kPanelSeconds = 1;
constexpr Vec2 kPanelDrop{0, -240};
constexpr Vec2 kGamePanelDrop{0, -0.645f};

}  // namespace

void FurnacePuzzleLVL8::Describe(Fields& fields) {
    FIELDS(redLightSA, doorSA, bubblesSA, sister, gameFurnanceT, buttonsPanelT, gameButtonsPanelT, buttonSpriteList,
           gameButtonSpriteList, togglesPanelT, gameTogglesPanelT, markerSpriteList);
    FIELDS(closeButton, resetButton, triggerCollider, thirdNodeT, roomNodeGO, alarmSoundPointGO);
    FIELDS(buttonACList, resetButtonACList, toggleACList, correctCodeACList, movePanelACList, correctToggleACList);
}

void FurnacePuzzleLVL8::Start() {
    canvasGroup = node->GetInParents<CanvasGroup>();
    buttonCanvasGroup = buttonsPanelT->Get<CanvasGroup>();
    furnanceSG = node->GetInChildren<Skeleton>();
    furnanceSA = gameFurnanceT->Get<Skeleton>();
    PrepareButtons();
    DrawCodes();
    PrepareToggles();
    resetButton->onClick.Add(this, &FurnacePuzzleLVL8::ResetButtonClick);
    closeButton->onClick.Add(this, &FurnacePuzzleLVL8::CloseButtonClick);
    alarmSoundPointGO->SetActive(false);
    node->Parent()->SetActive(false);
}

void FurnacePuzzleLVL8::PrepareButtons() {
    buttonImageList = buttonsPanelT->GetOnEachChild<Image>();
    gameButtonSRList = gameButtonsPanelT->GetOnEachChild<SpriteRenderer>();
    for (int i = 0; i < buttonsPanelT->ChildCount(); ++i) {
        buttonsPanelT->Child(i)->Get<Button>()->onClick.Add(this, [this, i] { BottonClick(i); });
    }
}

void FurnacePuzzleLVL8::DrawCodes() {
    // Holds 1 to 5 and one of them again, six digits for all codes together, so one digit comes
    // twice. Zero is left out, so no code contains the face that a reset shows.
    List<int> pool{1, 2, 3, 4, 5, Random::Range(1, kDigitFaces)};
    Random::Shuffle(pool);
    const auto name = [](int number) { return "number/" + std::to_string(number); };
    for (int i = 0; i < kCodes; ++i) {
        std::string text;
        int place = 0;
        for (int& digit : winButtonIndex[i]) {
            digit = pool.back();
            pool.pop_back();
            // The first name is the place, the second the digit: a 5 in second place puts
            // "number/5" in the slot "number/2".
            bubblesSA[i]->SetAttachment(name(++place), name(digit));
            text += (text.empty() ? "" : " ") + std::to_string(digit);
        }
        Log::Info(text);
    }
}

void FurnacePuzzleLVL8::PrepareToggles() {
    toggleTList = togglesPanelT->Child(0)->Children();
    gameToggleTList = gameTogglesPanelT->Child(0)->Children();
    int marker = 0;
    for (int i = 0; i < toggleTList.Count(); ++i) {
        toggleTList[i]->Get<Button>()->onClick.Add(this, [this, i] { ToggleButtonClick(i); });
        // The two of a pair point opposite ways.
        marker = i % 2 == 0 ? Random::Range(0, 2) : 1 - marker;
        // Marker 0 wants stop 0 and marker 1 wants stop 2, half a turn away. If the first of a
        // pair draws 1, their stops are 2 and 0, so a pair cannot match while both toggles are at
        // the same stop.
        winToggleIndex[i] = 2 * marker;
        togglesPanelT->Child(1)->Child(i)->Get<Image>()->sprite = markerSpriteList[marker];
        gameTogglesPanelT->Child(1)->Child(i)->Get<SpriteRenderer>()->sprite = markerSpriteList[marker];
    }
}

void FurnacePuzzleLVL8::ActivePuzzle() {
    Overlay::TakeInput();
    StartRoutine(Overlay::ShowHide(canvasGroup, true));
    canvasGroup->blocksRaycasts = true;
}

void FurnacePuzzleLVL8::BottonClick(int index) {
    PlaySound(buttonACList);
    // Steps on by one and wraps from 5 to 0.
    ShowDigit(index, (currentButtonIndex[index] + 1) % kDigitFaces);
    ButtonsWinCheck();
}

void FurnacePuzzleLVL8::ResetButtonClick() {
    PlaySound(resetButtonACList);
    for (int i = 0; i < buttonImageList.Count(); ++i) ShowDigit(i, 0);
}

// Sets the number and both pictures together, so what is compared is what is shown.
void FurnacePuzzleLVL8::ShowDigit(int index, int digit) {
    currentButtonIndex[index] = digit;
    buttonImageList[index]->sprite = buttonSpriteList[digit];
    gameButtonSRList[index]->sprite = gameButtonSpriteList[digit];
}

void FurnacePuzzleLVL8::LoopFurnaces(std::string_view animation) {
    furnanceSG->Loop(0, animation);
    furnanceSA->Loop(0, animation);
}

void FurnacePuzzleLVL8::ButtonsWinCheck() {
    // The count is tested first, because winButtonIndex is filled for 0 to kCodes - 1. A wrong
    // combination passes without a sign.
    if (state == kCodes || currentButtonIndex != winButtonIndex[state]) return;
    PlaySound(correctCodeACList);
    // Codes have to be entered in order. The buttons keep their digits after a solved code, so the
    // next one is reached from there.
    if (++state < kCodes) return LoopFurnaces("active1");
    LoopFurnaces("active2");
    // Shuts off the digit buttons alone, so that the toggles can still be clicked.
    buttonCanvasGroup->blocksRaycasts = false;
    StartRoutine(StartTogglePuzzle());
}

Routine FurnacePuzzleLVL8::StartTogglePuzzle() {
    PlaySound(movePanelACList);
    const Vec2 start = buttonsPanelT->LocalPosition();
    const Vec2 gameStart = gameButtonsPanelT->LocalPosition();
    // Both panels follow the same eased time from where they began, so they arrive together after
    // a second.
    co_await Tween(kPanelSeconds, [&](float t) {
        buttonsPanelT->SetLocalPosition(start + kPanelDrop * SmoothStep(t));
        gameButtonsPanelT->SetLocalPosition(gameStart + kGamePanelDrop * SmoothStep(t));
    });
}

void FurnacePuzzleLVL8::ToggleButtonClick(int index) {
    PlaySound(toggleACList);
    // Blocks the overlay until TogglesWinCheck has judged this turn, so two turns cannot overlap.
    canvasGroup->blocksRaycasts = false;
    currentToggleIndex[index] = (currentToggleIndex[index] + 1) % kToggleStops;
    StartRoutine(RotateToggleButton(index));
}

Routine FurnacePuzzleLVL8::RotateToggleButton(int index) {
    // Stop 0 lies at 90 degrees, so stop 1 gives 2 * 90 = 180 and stop 3 gives 360.
    const float angle = (currentToggleIndex[index] + 1) * kToggleStep;
    StartRoutine(C_Turn(gameToggleTList[index], angle, kToggleSeconds));
    // The turn in the scene is given the same time, so waiting for this one is enough.
    co_await C_Turn(toggleTList[index], angle, kToggleSeconds);
    TogglesWinCheck();
}

void FurnacePuzzleLVL8::TogglesWinCheck() {
    if (currentToggleIndex != winToggleIndex) {
        canvasGroup->blocksRaycasts = true;
        return;
    }
    // Set before the closing, which reads it.
    win = true;
    PlaySound(correctToggleACList);
    SolvedFlourish::Show(*node, false);
    alarmSoundPointGO->SetActive(true);
    LoopFurnaces("active_all");
    redLightSA->Loop(0, "play");
    doorSA->Play(0, "open");
    OpenRoom();
    sister->Freedom();
    CloseButtonClick();
}

// Quorin stands on the middle floor, so that is the one left on.
void FurnacePuzzleLVL8::OpenRoom() {
    // Looked up first, since the room is moved to another parent below.
    const Ref<Node> floors = roomNodeGO->Parent();
    roomNodeGO->SetActive(true);
    // The floors and the room are on during the rescan, so that it can find the ground on each of
    // them.
    for (const int floor : {0, 1, 2}) floors->Child(floor)->SetActive(true);
    Navigation::Rescan();
    // From now on the room is shown and hidden with that node.
    roomNodeGO->SetParent(thirdNodeT);
    for (const int floor : {0, 2}) floors->Child(floor)->SetActive(false);
}

void FurnacePuzzleLVL8::CloseButtonClick() {
    canvasGroup->blocksRaycasts = false;
    StartRoutine(StartClosePuzzle());
}

Routine FurnacePuzzleLVL8::StartClosePuzzle() {
    co_await Overlay::ShowHide(canvasGroup, false);
    // After a win the trigger stays off, so the solved furnace does not open its overlay again.
    if (!win) triggerCollider->SetEnabled(true);
    ClosePuzzle();
}

void FurnacePuzzleLVL8::ClosePuzzle() {
    Overlay::ReturnInput();
    node->Parent()->SetActive(false);
}
