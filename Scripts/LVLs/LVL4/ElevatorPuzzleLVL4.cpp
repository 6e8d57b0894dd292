/*
 * Turns clicks on the lift's panel into a ride for the cabin. A click on a knob or on the turn
 * button changes the panel, turns the nodes for half a second, and then WinCheck works out which
 * ride the panel is solved for. The action button compares that state with where the cabin stands,
 * and either starts the ride or refuses. Knob and turn clicks lock canvasGroup, and the light
 * change at the end of the chain unlocks it, so that no press acts on an outdated state. Closing
 * keeps the knobs as they are, while a ride scrambles them.
 */
#include "Scripts/LVLs/LVL4/ElevatorPuzzleLVL4.h"

COMPONENT(ElevatorPuzzleLVL4);

namespace {
constexpr int kDirections = 4;
constexpr float kQuarterTurn = 90;
constexpr float kTurnedOver = -180;
constexpr float kTurnSeconds = 0.5f;
constexpr float kLightSeconds = 0.5f;
constexpr int kUnsolvedLight = 0;
constexpr int kSolvedLight = 1;
// The action button sinks into its ring at every press, ready or not, so that a press never goes unseen.
constexpr float kPressedScale = 0.84f;
constexpr float kPressSeconds = 0.07f;
constexpr float kReleaseSeconds = 0.3f;
constexpr float kNudgeScale = 1.4f;
constexpr float kNudgeSeconds = 0.12f, kNudgeBackSeconds = 0.25f;
/// The light swells twice at a press while the knobs are wrong. The turn button, once they are right for the other way,
/// swells again and again, with a rest between, until the panel is turned or a knob moves.
constexpr int kNudges = 2;
constexpr float kNudgeRestSeconds = 0.5f;
/// A press that sends nothing: the action button rocks, "no", as it springs back.
constexpr float kRefuseDegrees = 12, kRefuseSeconds = 0.5f;
}  // namespace

void ElevatorPuzzleLVL4::Describe(Fields& fields) {
    FIELDS(buttonsT, rotateButton, buttonsPanelT, gameButtonsT, gameButtonsPanelT, actionButton, closeButton, cabinSA,
           flyPigSA, cabinTriggerCollider, canvasGroup, colors, lightImage, gameLightSR, buttonACList,
           rotateButtonACList, actionButtonACList, Optional(turnAskSA), Optional(wayGOs));
}

void ElevatorPuzzleLVL4::Start() {
    buttonTList = buttonsT->Children();
    gameButtonTList = gameButtonsT->Children();
    rotateButton->onClick.Add(this, &ElevatorPuzzleLVL4::RotateButtonClick);
    actionButton->onClick.Add(this, &ElevatorPuzzleLVL4::ActionButtonClick);
    closeButton->onClick.Add(this, &ElevatorPuzzleLVL4::CloseButtonClick);

    Scramble();
    // Scramble has run by now, so these angles show the real start. Both lists need at least
    // kKnobs children in the same order, as one index serves a knob and its copy in the scene.
    for (int i = 0; i < kKnobs; ++i) {
        buttonTList[i]->Get<Button>()->onClick.Add(this, [this, i] { ButtonClick(i); });
        buttonTList[i]->SetAngle(KnobAngle(i));
        gameButtonTList[i]->SetAngle(KnobAngle(i));
    }
    SetLights(colors[kUnsolvedLight]);
    // The cabin starts at the bottom. Its trigger is on from the press that sends it up until the
    // press that sends it down.
    cabinTriggerCollider->SetEnabled(false);
    node->Parent()->SetActive(false);
}

void ElevatorPuzzleLVL4::ActivePuzzle() {
    StopNudging();
    ShowWay();
    Overlay::TakeInput();
    StartRoutine(Overlay::ShowHide(canvasGroup, true));
    canvasGroup->interactable = true;
}

void ElevatorPuzzleLVL4::ButtonClick(int index) {
    StopNudging();
    PlaySound(buttonACList);
    canvasGroup->interactable = false;
    // The fourth turn wraps: 3 becomes 0, back on the mark. The index changes at once, but `state`
    // waits for WinCheck after the turn, and the lock above covers that gap.
    currentIndexs[index] = (currentIndexs[index] + 1) % kDirections;
    StartRoutine(C_RotateButton(index, /*winCheck=*/true));
}

void ElevatorPuzzleLVL4::RotateButtonClick() {
    StopNudging();
    PlaySound(rotateButtonACList);
    canvasGroup->interactable = false;
    panelIsUP = !panelIsUP;
    ShowWay();
    StartRoutine(C_RotatePanel());
}

void ElevatorPuzzleLVL4::ActionButtonClick() {
    PlaySound(actionButtonACList);
    RestartRoutine(pressing, C_PressActionButton());
    // The solved ride must lead to the other end. With the cabin down, only Up passes. After a
    // ride up the panel is still turned to Up, so solving the knobs alone gives Up again, which is
    // refused until the panel is turned over.
    if (state != (isUP ? State::Down : State::Up)) {
        // Nothing rides: the button says no, and the light swells while the knobs are wrong, the turn button once they
        // are right for the other way.
        actionButton->node->SetLocalAngle(0);  // from upright, should a rocking be cut short
        RestartRoutine(refusing, C_Refuse(actionButton->node, kRefuseDegrees, kRefuseSeconds));
        // This comes before the restart because the last swell may have been on the other target,
        // which would otherwise stay at whatever size it had reached.
        StopNudging();
        const bool isUnsolved = state == State::Unsolved;
        RestartRoutine(nudging, C_Nudge(isUnsolved ? lightImage->node : rotateButton->node, !isUnsolved));
        return;
    }

    canvasGroup->interactable = false;
    // Worked out before C_StartAction flips isUP, which it does once the overlay has faded.
    const bool rises = !isUP;
    StartRoutine(C_StartAction(rises ? "cabin_up" : "cabin_down"));
    cabinTriggerCollider->SetEnabled(rises);
    NewPuzzle();
}

void ElevatorPuzzleLVL4::CloseButtonClick() {
    canvasGroup->interactable = false;
    StartRoutine(C_StartClosePuzzle());
}

void ElevatorPuzzleLVL4::Scramble() {
    // Starting from 1 keeps every knob off its mark, so a fresh panel is never already solved.
    for (int& direction : currentIndexs) direction = Random::Range(1, kDirections);
}

float ElevatorPuzzleLVL4::KnobAngle(int index) const {
    return static_cast<float>(currentIndexs[index]) * kQuarterTurn;
}

void ElevatorPuzzleLVL4::SetLights(Color color) {
    lightImage->color = color;
    gameLightSR->color = color;
}

void ElevatorPuzzleLVL4::WinCheck() {
    // No index is ever negative, so a largest value of 0 means that all the knobs are on their
    // marks.
    const bool isSolved = std::ranges::max(currentIndexs) == 0;
    state = !isSolved ? State::Unsolved : panelIsUP ? State::Up : State::Down;
    StartRoutine(C_LightColorChange(isSolved ? kSolvedLight : kUnsolvedLight, /*interactable=*/true));
}

void ElevatorPuzzleLVL4::NewPuzzle() {
    Scramble();
    // A win check here would unlock the panel in the middle of the ride.
    for (int i = 0; i < kKnobs; ++i) StartRoutine(C_RotateButton(i, /*winCheck=*/false));
    state = State::Unsolved;
    StartRoutine(C_LightColorChange(kUnsolvedLight, /*interactable=*/false));
}

void ElevatorPuzzleLVL4::ClosePuzzle() {
    Overlay::ReturnInput();
    node->Parent()->SetActive(false);
}

Routine ElevatorPuzzleLVL4::C_TurnBoth(Ref<Node> overlayT, Ref<Node> gameT, float endAngle) {
    // The copy in the scene turns unwaited. Both turns are given kTurnSeconds, so waiting for one
    // covers the other.
    StartRoutine(C_Turn(gameT, endAngle, kTurnSeconds));
    co_await C_Turn(overlayT, endAngle, kTurnSeconds);
}

Routine ElevatorPuzzleLVL4::C_RotateButton(int index, bool winCheck) {
    co_await C_TurnBoth(buttonTList[index], gameButtonTList[index], KnobAngle(index));
    if (winCheck) WinCheck();
}

Routine ElevatorPuzzleLVL4::C_RotatePanel() {
    co_await C_TurnBoth(buttonsPanelT, gameButtonsPanelT, panelIsUP ? kTurnedOver : 0);
    WinCheck();
}

Routine ElevatorPuzzleLVL4::C_LightColorChange(int colorIndex, bool interactable) {
    // If the light already has the right colour there is nothing to wait for, and a knob click
    // that leaves the panel unsolved unlocks it as soon as the turn ends.
    if (lightImage->color != colors[colorIndex]) {
        co_await C_ValueChange(
            lightImage->color, colors[colorIndex], kLightSeconds, [&](Color color) { SetLights(color); },
            Easing::InOutSine);
    }
    if (interactable) canvasGroup->interactable = true;
}

// The text is taken by value because the routine still needs it after the fade, when the caller
// has long returned.
Routine ElevatorPuzzleLVL4::C_StartAction(std::string animation) {
    co_await Overlay::ShowHide(canvasGroup, false);
    // True on the first ride only. Once isAngry is set, ElevatorPuzzleTrigger plays the pig's
    // anger instead of opening the panel.
    if (std::exchange(isFirst, false)) {
        isAngry = true;
        flyPigSA->ClearTracks();
        flyPigSA->Play(0, "wake_up");
        flyPigSA->Queue(0, "wake_up_idle", /*looping=*/true);
    }
    isUP = !isUP;
    co_await cabinSA->Play(0, animation);
    ClosePuzzle();
}

Routine ElevatorPuzzleLVL4::C_StartClosePuzzle() {
    co_await Overlay::ShowHide(canvasGroup, false);
    ClosePuzzle();
}

Routine ElevatorPuzzleLVL4::C_PressActionButton() {
    const Ref<Node> buttonT = actionButton->node;
    co_await C_ScaleChange(buttonT, kPressedScale, kPressSeconds, Easing::OutSine);
    co_await C_ScaleChange(buttonT, 1, kReleaseSeconds, Easing::OutBack);
}

void ElevatorPuzzleLVL4::ShowWay() {
    // The flag serves as the index: false lights entry 0, true lights entry 1. With the optional
    // list empty, the loop does nothing.
    for (int i = 0; i < wayGOs.Count(); ++i) wayGOs[i]->SetActive(i == static_cast<int>(panelIsUP));
}

void ElevatorPuzzleLVL4::StopNudging() {
    nudging.Stop();
    for (Node* each : {lightImage->node, rotateButton->node}) each->SetLocalScale(1);
    if (turnAskSA) turnAskSA->node->SetActive(false);
}

Routine ElevatorPuzzleLVL4::C_Nudge(Ref<Node> target, bool isUntilChanged) {
    // Asking until the panel changes, the finger taps on it too, so that the asking stays in sight.
    if (isUntilChanged && turnAskSA) turnAskSA->node->SetActive(true);
    // The loop has no exit of its own when isUntilChanged is set; StopNudging has to end it.
    while (true) {
        for (int swell = 0; swell < kNudges; ++swell) {
            co_await C_Swell(target, kNudgeScale, kNudgeSeconds, kNudgeBackSeconds);
        }
        if (!isUntilChanged) co_return;
        co_await Seconds(kNudgeRestSeconds);
    }
}
