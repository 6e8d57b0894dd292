/*
 * Gets the crystal from the bells to the locomotive, by way of the colour device. Until the
 * crystal appears the hero rings the melody, and afterwards the crane's phase decides which zone
 * he uses. The crane and the device are worked only while their own puzzle is open. Each is closed
 * when it has nothing left to do, which lets the next step start from the hall.
 */
#include "Scripts/LVLs/CaveInside2/Puzzle/Crane/CranePuzzleCaveInside2.h"
#include "Scripts/LVLs/CaveInside2/Puzzle/Crystal/CrystalPuzzleCaveInside2.h"
#include "Scripts/LVLs/CaveInside2/Puzzle/MagicBells/TriggerMagicBellsPuzzleCaveInside2.h"
#include "Tests/Playtest/Solver.h"

namespace {
namespace CrystalHall {

using Bells = MagicBellsPuzzleCaveInside2;
using Crane = CranePuzzleCaveInside2;
using Device = CrystalPuzzleCaveInside2;

Ref<ActionObjectBee> Zone(std::string_view name) {
    for (const auto& object : Scenes::FindAll<ActionObjectBee>()) {
        if (object->node->Parent()->name == name) return object;
    }
    return {};
}

/// The note that follows as much of the melody as the last rings have begun.
int NextBell(const Bells& bells) {
    // Compares the tail of winIndexList with the head of currentIndexList, trying the longest
    // overlap first. With four bells, a win list D C B A and current rings B A, the overlap is 2
    // and entry 4 - 1 - 2 = 1, bell C, comes next. An overlap of 0 matches trivially, so the loop
    // ends and the last entry is rung.
    int begun = Bells::kBells - 1;
    while (!std::equal(bells.winIndexList.end() - begun, bells.winIndexList.end(), bells.currentIndexList.begin())) {
        --begun;
    }
    return bells.winIndexList[Bells::kBells - 1 - begun];
}

void RingABell(Driver& play, const Bells& bells) {
    if (play.Visit(Zone("Ask")) || play.Visit<HelpTriggerMagicBellsPuzzleCaveInside2>()) return;
    play.Use(Scenes::FindAll<TriggerMagicBellsPuzzleCaveInside2>()[NextBell(bells)]);
}

bool WaitsForColours(const Crane& crane) {
    return crane.phase == Crane::kToDevice && crane.crystalPuzzle->isCrystal;
}

void DriveTheCrane(Driver& play, const Crane& crane) {
    constexpr float kNearEnough = 0.9f;
    constexpr float kLongestHold = 20;

    if (crane.actionCoroutine) return;
    if (!crane.crystalT->Active() || WaitsForColours(crane) || crane.phase == Crane::kDelivered) {
        play.Press(crane.closeButton);
        return;
    }

    const Ref<Node> seat =
        crane.phase < Crane::kToLocomotive ? crane.crystalDeviceTargetT : crane.crystalLocomotiveTargetT;
    // An empty crane heads for the crystal and a loaded one for the seat, with the same offset
    // added to both.
    const Vec2 goal = (crane.crystal ? seat : crane.crystalT)->Position() + Crane::crystalPosOffset;
    const auto way = [&] { return goal - crane.craneTargetT->Position(); };
    const auto control = [&](const std::string& name) { return crane.node->Find(name); };
    const auto hold = [&](const std::string& name, int axis) {
        // The side is fixed before the hold, so overshooting also ends it. From -3 the product
        // starts at 3 and the button is let go below 0.45, half the tolerance, leaving room for
        // drift.
        const float side = way()[axis] < 0 ? -1 : 1;
        if (!play.Grab(control(name))) return;
        play.WaitUntil([&] { return way()[axis] * side < kNearEnough / 2; }, kLongestHold);
        play.Wait(Driver::kReactionSeconds);
        play.Release();
    };

    // Sideways comes before up and down, and the grip is pressed only when both are near enough.
    if (std::abs(way().x) > kNearEnough) return hold(way().x < 0 ? "Steering/Left" : "Steering/Right", 0);
    if (std::abs(way().y) > kNearEnough) return hold(way().y < 0 ? "Winch/Down" : "Winch/Up", 1);
    play.Press(control("Winch/Grip"));
}

void MixColours(Driver& play, const Device& device) {
    if (device.isAction) return;
    if (!device.isCrystal) {
        play.Press(device.closeButton);
        return;
    }

    const Color face = device.crystalPartSRList[device.rotateIndex]->color;
    const Color target = device.winColorList[device.rotateIndex];
    const Color ray = Device::colorList[device.colorIndex];
    // With channels of 0 or 1, the product equals the part only if the whole has all its channels:
    // yellow holds red, but not blue.
    const auto holds = [](Color whole, Color part) { return whole * part == part; };
    const bool isEmpty = face == Color::White();
    // A face with a wrong primary in it has to be filled up to white.
    const bool isSpoilt = !isEmpty && !holds(target, face);
    // White holds each ray, so an empty face needs its own test or no ray would ever seem useful.
    const bool rayHelps = (isEmpty || !holds(face, ray)) && (isSpoilt || holds(target, ray));
    // A finished face turns the crystal, a useful ray is fired, and otherwise the next ray colour
    // is chosen.
    play.Press(face == target ? device.crystalRotateButton : rayHelps ? device.actionButton : device.colorRotateButton);
}

void Step(Driver& play) {
    const Ref<Crane> crane = Scenes::Find<Crane>();
    if (crane->puzzleGO->Active()) return DriveTheCrane(play, *crane);
    if (crane->crystalPuzzle->puzzleGO->Active()) return MixColours(play, *crane->crystalPuzzle);
    if (!crane->crystalT->Active()) return RingABell(play, *Scenes::Find<Bells>());
    play.Use(Zone(crane->phase == Crane::kDelivered ? "Board" : WaitsForColours(*crane) ? "UseDevice" : "UseCrane"));
}

}  // namespace CrystalHall
}  // namespace

SOLVER(CaveInside2) {
    CrystalHall::Step(play);
}
