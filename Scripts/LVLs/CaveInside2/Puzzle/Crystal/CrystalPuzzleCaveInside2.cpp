/*
 * Runs the light device's overlay, where the player turns the crystal and the lens and shoots rays
 * until the faces match randomly drawn colours. Start draws those colours and hides the overlay,
 * and ActivePuzzle brings it up. Turns, shots and the win hold isAction while they run, and the
 * handlers for turning and shooting ignore presses during that time. A finished shot leads to
 * CheckWin, and a match goes on through Win, which moves the crane's phase forward, to C_Win and
 * Close.
 */
#include "Scripts/LVLs/CaveInside2/Puzzle/Crystal/CrystalPuzzleCaveInside2.h"
#include "Scripts/Misc/SolvedFlourish.h"

#include "Scripts/LVLs/CaveInside2/Puzzle/Crane/CranePuzzleCaveInside2.h"

COMPONENT(CrystalPuzzleCaveInside2);

namespace {

constexpr float kStepSeconds = 1;
constexpr float kFaceAngle = 90;
// A full turn divided by the three entries of colorList; another number of colours needs another
// angle.
constexpr float kLensAngle = 120;
constexpr float kUpright = 360;

}  // namespace

bool CrystalPuzzleCaveInside2::SameColor(Color a, Color b) {
    constexpr float kTolerance = 1e-5f;
    // Squares each channel's difference, alpha included, and compares the sum with the squared
    // tolerance, which spares a square root.
    const Color squares = (a - b) * (a - b);
    return squares.r + squares.g + squares.b + squares.a < kTolerance * kTolerance;
}

Color CrystalPuzzleCaveInside2::Mixed(Color face, Color ray) {
    // Must come before the sum, since white plus any ray would clamp back to white and the face
    // could never be coloured. Otherwise red and green give (1, 1, 0), blue on top of that gives
    // white, which counts as empty again, and red on red stays red.
    if (SameColor(face, Color::White())) return ray;
    const Color sum = face + ray;
    return {Clamp01(sum.r), Clamp01(sum.g), Clamp01(sum.b), 1};
}

void CrystalPuzzleCaveInside2::Describe(Fields& fields) {
    FIELDS(closeButton, triggerGO, winColor, crystalRotateButton, colorRotateButton, actionButton, isCrystal, crystalT,
           crystalHelpT, colorT, emitterSR, raySA, deviceCrystallClosedSA, cranePuzzle, audioSource, rotateCrystalAC,
           rotateColorAC, winAC);
}

void CrystalPuzzleCaveInside2::Start() {
    canvasGroup = node->GetInParents<CanvasGroup>();
    puzzleGO = node->GetInParents<Canvas>()->node;
    closeButton->onClick.Add(this, &CrystalPuzzleCaveInside2::CloseButton);
    crystalRotateButton->onClick.Add(this, &CrystalPuzzleCaveInside2::RotateCrystal);
    colorRotateButton->onClick.Add(this, &CrystalPuzzleCaveInside2::RotateColor);
    actionButton->onClick.Add(this, &CrystalPuzzleCaveInside2::Action);

    for (int i = 0; i < kFaces; ++i) crystalPartSRList.push_back(crystalT->Child(i)->Get<Renderer>());
    crystalSA = crystalT->GetInChildren<Skeleton>();
    crystalPS = crystalT->GetInChildren<ParticleSystem>();
    // Matches the initial colorIndex of 0.
    emitterSR->color = colorList[0];
    DrawTargets();

    Overlay::Conceal(canvasGroup);
    puzzleGO->SetActive(false);
}

void CrystalPuzzleCaveInside2::DrawTargets() {
    // The primaries and their pairs, built with Mixed so that they equal what the rays produce.
    // White is left out, as it means an empty face.
    List<Color> candidates{kRed, kBlue, kGreen, Mixed(kRed, kGreen), Mixed(kRed, kBlue), Mixed(kGreen, kBlue)};
    for (int i = 0; i < kFaces; ++i) {
        const int pick = Random::Range(0, candidates.Count());
        winColorList.push_back(candidates[pick]);
        crystalHelpT->Child(i)->Get<Renderer>()->color = candidates[pick];
        // A drawn colour is removed, so the four faces get four different targets.
        candidates.erase(candidates.begin() + pick);
    }
}

void CrystalPuzzleCaveInside2::ActivePuzzle() {
    Overlay::TakeInput();
    StartRoutine(C_Show());
}

void CrystalPuzzleCaveInside2::RotateCrystal() {
    if (isAction || !isCrystal) return;
    PlaySound(audioSource, rotateCrystalAC);
    // The angle is taken from the index before it wraps: from face 3 the crystal turns on to 360
    // rather than back to 0, and the index then becomes 0.
    StartRoutine(C_RotateCrystal(crystalT, (rotateIndex + 1) * kFaceAngle));
    rotateIndex = (rotateIndex + 1) % kFaces;
}

void CrystalPuzzleCaveInside2::RotateColor() {
    // Unlike the crystal's turn and the shot, the lens can be turned while the device is empty.
    if (isAction) return;
    PlaySound(audioSource, rotateColorAC);
    StartRoutine(C_RotateColor(colorT, (colorIndex + 1) * kLensAngle));
    colorIndex = (colorIndex + 1) % colorList.Count();
    StartRoutine(C_ChangeColor(emitterSR, colorList[colorIndex]));
}

void CrystalPuzzleCaveInside2::Action() {
    if (!isAction && isCrystal) StartRoutine(C_Action());
}

void CrystalPuzzleCaveInside2::CloseButton() {
    UIEventManager::HidePuzzle();
    Close();
}

void CrystalPuzzleCaveInside2::CheckWin() {
    for (int i = 0; i < kFaces; ++i) {
        if (!SameColor(crystalPartSRList[i]->color, winColorList[i])) return;
    }
    Win();
}

void CrystalPuzzleCaveInside2::Win() {
    Log::Info("Win!!");
    PlaySound(audioSource, winAC);
    SolvedFlourish::Show(*node, false);
    // Tells the crane at once that the crystal is charged, so its next grip counts as the one for
    // the locomotive.
    cranePuzzle->phase = CranePuzzleCaveInside2::kToLocomotive;
    triggerGO->SetActive(false);
    StartRoutine(C_Win());
}

void CrystalPuzzleCaveInside2::Close() {
    // One closing at a time. If the player asked to close during the winning shot, that routine is
    // still waiting and will finish the job, so the call from C_Win adds nothing.
    if (!closing) closing = StartRoutine(C_Close());
}

void CrystalPuzzleCaveInside2::PlaySound(Ref<AudioSource> source, AudioClip audioClip) {
    constexpr Vec2 kVariation{0.8f, 1};
    source->volume = Random::Range(kVariation);
    source->pitch = Random::Range(kVariation);
    source->clip = audioClip;
    source->Play();
}

Routine CrystalPuzzleCaveInside2::C_ChangeColor(Ref<Renderer> sr, Color endColor) {
    return C_ColorChange(sr, endColor, kStepSeconds, Easing::InOutSine);
}

Routine CrystalPuzzleCaveInside2::C_Show() {
    UIEventManager::ShowPuzzle();
    co_await Overlay::C_Show(canvasGroup);
}

// Switching the overlay off ends its routines, so a turn, a shot or the win is first allowed to finish.
Routine CrystalPuzzleCaveInside2::C_Close() {
    // Input goes off first, so that no new turn or shot can begin during the wait.
    canvasGroup->blocksRaycasts = false;
    while (isAction) co_await NextFrame();
    // The exchange resets the index and tests its old value, so an upright crystal is not turned.
    // The turn runs alongside the fade, which is why isAction is waited for again afterwards.
    if (isCrystal && std::exchange(rotateIndex, 0) != 0) StartRoutine(C_RotateCrystal(crystalT, kUpright));
    co_await Overlay::C_Hide(canvasGroup);
    while (isAction) co_await NextFrame();
    Player::Instance->UnFreez();
    // Last, because it ends this routine too.
    puzzleGO->SetActive(false);
}

Routine CrystalPuzzleCaveInside2::C_RotateCrystal(Ref<Node> itemT, float endAngle) {
    isAction = true;
    co_await C_Turn(itemT, endAngle, kStepSeconds);
    isAction = false;
}

Routine CrystalPuzzleCaveInside2::C_RotateColor(Ref<Node> itemT, float endAngle) {
    isAction = true;
    // The lambda refers to itemT in this routine's frame, which lasts until the await is over.
    co_await C_ValueChange(
        itemT->LocalAngle(), endAngle, kStepSeconds, [&](float angle) { itemT->SetLocalAngle(angle); },
        Easing::InOutBack);
    isAction = false;
}

Routine CrystalPuzzleCaveInside2::C_Action() {
    isAction = true;
    const Ref<Renderer> face = crystalPartSRList[rotateIndex];
    const Color mixed = Mixed(face->color, colorList[colorIndex]);
    raySA->SetSkin(skinList[colorIndex]);
    // Puts the slots back so that they show the new skin's ray before the animation starts.
    raySA->SetSlotsToSetupPose();
    co_await NextFrame();
    raySA->Play(0, "play");
    co_await C_ChangeColor(face, mixed);
    // Released before the check, because a win takes the flag again in C_Win and must keep it.
    isAction = false;
    CheckWin();
}

Routine CrystalPuzzleCaveInside2::C_Win() {
    isAction = true;
    // Not C_RotateCrystal, which would free the buttons in the middle of the win.
    if (std::exchange(rotateIndex, 0) != 0) co_await C_Turn(crystalT, kUpright, kStepSeconds);
    for (const auto& face : crystalPartSRList) StartRoutine(C_ChangeColor(face, winColor));
    co_await crystalSA->Play(0, "play");

    crystalSA->Loop(0, "play_loop");
    crystalPS->Play();
    deviceCrystallClosedSA->Play(0, "close");
    // C_Close waits for this flag, so the overlay stays up until the win has played.
    isAction = false;
    Close();
}
