/*
 * Plays the airplane level one small step at a time, reading the scene afresh on each call instead
 * of following a stored plan. An open puzzle is dealt with first: the socket box, then the
 * hologram viewer, then the lock. With no puzzle open and the leaf not in action, the hero goes
 * after either the hat in the safe or the leaf for the wing. The lock can only be copied once the
 * projector has power, is on and shows an upright hologram, so the helpers check those conditions
 * in that order.
 */
#include "Scripts/LVLs/Airplane/DoorTriggerAirplane.h"
#include "Scripts/LVLs/Airplane/LeafTriggerAirplane.h"
#include "Scripts/LVLs/Airplane/Puzzle/Holograf/HolografPuzzleAirplane.h"
#include "Scripts/LVLs/Airplane/Puzzle/Locker/LockerPuzzleTriggerAirplane.h"
#include "Scripts/LVLs/Airplane/Puzzle/Socket/SocketPuzzleAirplane.h"
#include "Tests/Playtest/Solver.h"

namespace {

// Works toward power, lamp and projector plugged in and the gramophone out. A call moves at most
// one plug, so the next call sees where it really ended up.
void RewireTheHouse(Driver& play, const SocketPuzzleAirplane& box) {
    using enum SocketPuzzleAirplane::Role;
    if (!play.CanPress(box.closeButton->node)) return;
    const auto isSeated = [&](int role) {
        return box.plugList[role]->socketIndex != PlugSocketPuzzleAirplane::kNoSocket;
    };
    const auto carry = [&](int role, Vec2 screenPoint) {
        if (!play.Grab(box.plugList[role]->node)) return false;
        play.Glide(screenPoint);
        play.Wait(0.2f);
        play.Release();
        play.Wait(0.6f);
        return true;
    };
    const Vec2 floor = ScreenPosition(*box.node->Find("Floor"));

    // Once comes last in the condition, so the extra is not used up while the lamp is still
    // unplugged. The box closes with the lamp out, and the loop below seats it again when the box
    // is next open.
    if (play.Extras() && isSeated(kLamp) && play.Once("put the light out")) {
        if (carry(kLamp, floor)) play.Press(box.closeButton);
        return;
    }
    if (isSeated(kGramophone) && carry(kGramophone, floor)) return;
    const auto free =
        std::ranges::find(box.socketList, SocketPuzzleAirplane::kNoPlug, &SocketPuzzleAirplane::Socket::plugIndex);
    // With power seated and the lamp out, this skips power, carries the lamp and returns, leaving
    // the projector for a later call. When no socket is free it returns without moving anything.
    for (const int role : {kPower, kLamp, kProjector}) {
        if (isSeated(role)) continue;
        if (free != box.socketList.end()) carry(role, ScreenPosition(*free->socketT));
        return;
    }
    play.Press(box.closeButton);
}

void ReadTheHolograms(Driver& play, const HolografPuzzleAirplane& viewer) {
    if (viewer.isAction) return;
    for (const auto& hologram : viewer.hologramArray) {
        // DeltaAngle measures the short way round, so a hologram at 359.5 degrees counts as
        // upright.
        if (std::abs(DeltaAngle(hologram.gameHologramT->LocalAngle(), 0)) < 1) continue;
        play.Press(hologram.interactablT);
        return;
    }
    play.Press(viewer.closeButton);
}

/// It copies what the hologram shows.
void LightTheLock(Driver& play, const LockerPuzzleAirplane& lock) {
    if (lock.curentSafe != lock.winSafe) {
        play.Press(lock.closeButton);
        return;
    }
    // Finds the first light that differs from the hologram's symbol and presses only that one. The
    // images must come in the same order as the section's children, since both are indexed by
    // `light`.
    for (int section = 0; section < LockerPuzzleAirplane::kSections; ++section) {
        const List<Ref<Image>> symbols = lock.gameSymbolTList[0]->Child(section)->GetAllInChildren<Image>();
        for (int light = 0; light < LockerPuzzleAirplane::kLights; ++light) {
            if (symbols[light]->Enabled() == lock.sectionStateArray[section][light]) continue;
            play.Press(lock.sectionTList[section]->Child(light));
            return;
        }
    }
}

bool WinTheHat(Driver& play, const LockerPuzzleAirplane& lock) {
    if (lock.isWin) return false;
    const Ref<SwitchTriggerAirplane> projector = Scenes::Find<SwitchTriggerAirplane>();
    const auto entrance = [](const char* zone) {
        return Scenes::FindNode("Indoors")->Find(zone)->GetInChildren<ActionObjectBee>();
    };
    if (!projector->isPower) return play.Use(entrance("OpenSockets"));
    if (!projector->isON) return play.Use(projector);
    // This is the same symbol list LightTheLock copies from, so it has to be upright before the
    // safe is opened.
    if (std::abs(DeltaAngle(lock.gameSymbolTList[0]->Angle(), 0)) > 1) return play.Use(entrance("OpenViewer"));
    return play.Use(lock.safesGO->Child(lock.winSafe)->GetInChildren<LockerPuzzleTriggerAirplane>());
}

bool MendTheAirplane(Driver& play, const LeafTriggerAirplane& leaf) {
    if (play.Use(&leaf)) return true;
    const Ref<DoorTriggerAirplane> door = Scenes::Find<DoorTriggerAirplane>();
    return door->isOpen ? play.Use(leaf.airPlaneTrigger) : play.Use(door);
}

}  // namespace

// With `--extras` the wing comes before the hat, and otherwise after it.
SOLVER(Airplane) {
    const Ref<LeafTriggerAirplane> leaf = Scenes::Find<LeafTriggerAirplane>();
    const Ref<LockerPuzzleAirplane> lock = Scenes::Find<LockerPuzzleAirplane>();
    if (const auto box = Scenes::Find<SocketPuzzleAirplane>(Search::ActiveOnly)) return RewireTheHouse(play, *box);
    if (const auto viewer = Scenes::Find<HolografPuzzleAirplane>(Search::ActiveOnly))
        return ReadTheHolograms(play, *viewer);
    if (lock->node->ActiveInHierarchy()) return LightTheLock(play, *lock);
    if (leaf->activationCount > 0) {
        if (leaf->node->Get<Collider>()->Enabled()) play.TapAt(ScreenPosition(*leaf->node), Hands::Target::World);
        return;
    }
    if (!play.HeroIsFree() || play.Visit<OldManBubbleTriggerAirplane>()) return;

    const AirPlaneTriggerAirplane& airplane = *leaf->airPlaneTrigger;
    // With extras, the leaf in hand and not yet set, Once sends one call to the wing, and later
    // calls go for the hat until the lock is won.
    const bool isWingFirst = airplane.setLeaf || (play.Extras() && (!airplane.isLeaf || play.Once("ask for the hat")));
    if (isWingFirst || lock->isWin) {
        MendTheAirplane(play, *leaf);
    } else {
        WinTheHat(play, *lock);
    }
}
