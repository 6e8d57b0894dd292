/*
 * Drives the crane and its rope from two speeds that the held buttons set and ButtonUp clears.
 * Update moves both only with the key in, then tests whether they stand at their far ends, and
 * from then on makes the cap follow the hook. Closing clears the speeds and starts two separate
 * exits: the hero's, which ends by shutting the overlay, and the bee's, which runs on the bee.
 */
#include "Scripts/LVLs/LVL6/CranePuzzleLVL6.h"
#include "Scripts/Misc/SolvedFlourish.h"

#include "Scripts/LVLs/LVL6/Cabin.h"

COMPONENT(CranePuzzleLVL6);

namespace {

/// Left of this the crane stands in front of the bonus.
constexpr float kClearOfBonusX = -5;
constexpr float kRopeWithCap = 1.2f;
constexpr float kLiftSeconds = 0.5f;
constexpr float kWinchSwell = 10;

}  // namespace

void CranePuzzleLVL6::Describe(Fields& fields) {
    FIELDS(craneT, ropeT, hookT, capT, canvasGroup, craneSA, playerJumpSA, closeButton, posTriggerT, posBeeTargetT);
    FIELDS(pipeHole, smokePS, bonusButton, cableAS, cranAS);
    fields.Operation("LButton", [this] { LButton(); });
    fields.Operation("RButton", [this] { RButton(); });
    fields.Operation("TButton", [this] { TButton(); });
    fields.Operation("BButton", [this] { BButton(); });
    fields.Operation("ButtonUp", [this] { ButtonUp(); });
}

void CranePuzzleLVL6::Start() {
    player = Player::Instance;
    closeButton->onClick.Add(this, &CranePuzzleLVL6::CloseButtonClick);
    bee = Bee::Instance;
    beeMR = bee->node->GetInChildren<Skeleton>();
    bonusButton->interactable = false;
    node->Parent()->SetActive(false);
}

void CranePuzzleLVL6::ActivePuzzle() {
    if (key) {
        craneSA->Loop(0, "active");
        for (const auto& smoke : smokePS) smoke->Play();
        StartRoutine(EngineSound(minPitch));
        cableAS->Play();
    }
    StartRoutine(Overlay::ShowHide(canvasGroup, true));
    PlayerCursor::Instance->CanvasCast(true);
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
}

void CranePuzzleLVL6::Update() {
    if (key) {
        Drive();
        Winch();
    }
    // The clamps land exactly on both ends.
    if (!win && craneT->Position().x == maxX && ropeT->LocalScale().x == kRopeAtCap) HookCap();
    // This comes after Drive and Winch, so the cap uses the hook's place in this same frame. With
    // the hook at y 2 and the cap at 1.5 when caught, the offset is 0.5 and the cap stays at 1.5,
    // without a jump.
    if (win) capT->SetPosition(hookT->Position() - posOffset);
}

void CranePuzzleLVL6::Drive() {
    if (speedX != 0) {
        const Vec2 place = craneT->Position();
        // At speed 1 the default range, -6.7 to 4.4, takes 11.1 seconds to cross.
        const float x = std::clamp(place.x + speedX * Time::Delta(), minX, maxX);
        craneT->SetPosition({x, place.y});
        bonusButton->interactable = x > kClearOfBonusX;
    }
    // Follows the held button and not the motion, so the engine also revs against an end stop. The
    // pitch climbs from 0.85 to 1 in 0.15 seconds.
    const float revving = speedX != 0 ? Time::Delta() : -Time::Delta();
    if (isSound) cranAS->pitch = std::clamp(cranAS->pitch + revving, minPitch, msxPitch);
}

void CranePuzzleLVL6::Winch() {
    if (speedY != 0) ropeT->SetLocalScale({std::clamp(ropeT->LocalScale().x + speedY * Time::Delta(), minY, maxY), 1});
    // The volume goes from 0 to 1 in a tenth of a second, the pitch in twice that.
    const float swell = (speedY != 0 ? kWinchSwell : -kWinchSwell) * Time::Delta();
    cableAS->pitch = Clamp01(cableAS->pitch + swell / 2);
    cableAS->volume = Clamp01(cableAS->volume + swell);
}

void CranePuzzleLVL6::HookCap() {
    win = true;
    SolvedFlourish::Show(*node);
    posOffset = hookT->Position() - capT->Position();
    canvasGroup->interactable = false;
    Log::Info("(" + std::to_string(posOffset.x) + ", " + std::to_string(posOffset.y) + ")");
    // From here on the pipe's action leads to the next scene instead of a vain pull.
    pipeHole->cap = false;
    pipeHole->capSA->Play(0, "lift");
    StartRoutine(Win());
}

Routine CranePuzzleLVL6::Win() {
    Log::Info("Win");
    co_await C_ValueChange(maxY, kRopeWithCap, kLiftSeconds, [&](float length) { ropeT->SetLocalScale({length, 1}); });
    // The rope can no longer be let out past 1.2 with the cap on it. The old limit was the start
    // of the lift above, so it changes only afterwards.
    maxY = kRopeWithCap;
    canvasGroup->interactable = true;
}

Routine CranePuzzleLVL6::EngineSound(float endPitch) {
    // Keeps Drive from writing the pitch while this routine is changing it. An end pitch of 0
    // leaves the flag off and stops the source.
    isSound = false;
    if (endPitch > 0) cranAS->Play();
    co_await C_FieldChange(cranAS, &AudioSource::pitch, endPitch, startEngineTime);
    isSound = endPitch != 0;
    if (!isSound) cranAS->Stop();
}

void CranePuzzleLVL6::CloseButtonClick() {
    canvasGroup->interactable = false;
    // A button held from here on would drive the crane away from where he is about to land.
    canvasGroup->blocksRaycasts = false;
    ButtonUp();

    // He is still inactive, so the move goes unseen until StartClosePuzzle shows him after the
    // jump.
    player->node->SetParent(craneT->Parent());
    player->node->SetPosition(posTriggerT->Position());
    StartRoutine(StartClosePuzzle());
    // The bee owns her flight, which may outlast the overlay.
    bee->StartRoutine(BeeExit());
}

Routine CranePuzzleLVL6::StartClosePuzzle() {
    co_await Overlay::ShowHide(canvasGroup, false);

    for (const auto& smoke : smokePS) smoke->Stop();
    StartRoutine(EngineSound(0));
    cableAS->Stop();
    co_await craneSA->Play(0, "outside");

    craneSA->Play(0, "idle");
    playerJumpSA->sortingOrder = Cabin::kHeroInside;
    playerJumpSA->node->SetActive(true);
    playerJumpSA->Play(0, "jump_top");
    co_await Seconds(1);
    playerJumpSA->sortingOrder = Cabin::kHeroOutside;
    co_await Seconds(0.1f);

    playerJumpSA->node->SetActive(false);
    player->node->SetActive(true);
    ClosePuzzle();
}

void CranePuzzleLVL6::ClosePuzzle() {
    Overlay::ReturnInput();
    node->Parent()->SetActive(false);
}

Routine CranePuzzleLVL6::BeeExit() {
    // Relies on CloseButtonClick having given the hero his new parent first.
    bee->node->SetParent(player->node->Parent());
    const RoutineHandle flight = bee->StartRoutine(Cabin::C_BeeFlight(bee, posBeeTargetT->Position()));
    co_await Seconds(Cabin::kFlightSeconds / 2);

    beeMR->sortingOrder = Cabin::kBeeOutside;
    bee->FaceRight();
    co_await flight;
    bee->isFreezed = false;
}
