/*
 * Plays the garden level: wake the mushroom, chase off the crows, pull the wanted vegetables and
 * pack them into the crate. An open crate takes the whole step. The rest is chosen from the state
 * of the scarecrow and the gardener, so calls can be repeated without remembering anything but the
 * extras. Objects are looked up by node name, and a missing one comes back as null.
 */
#include "Scripts/LVLs/Garden/ElementPuzzleGarden.h"
#include "Scripts/LVLs/Garden/ScarecrowTriggerGarden.h"
#include "Scripts/LVLs/Garden/VegatableItemGarden.h"
#include "Tests/Playtest/Solver.h"
#include "Tests/Support/Packing.h"

namespace {

template <class T = ActionObject>
Ref<T> InGarden(std::string_view name) {
    const Ref<Node> node = Scenes::FindNode(name);
    return node ? node->GetInChildren<T>() : nullptr;
}

void PackATray(Driver& play, const VegatablesPuzzleGarden& crate) {
    if (!play.CanPress(crate.closeBotton->node)) return;
    // Dragging reorders the trays, and the plan must stay the same from call to call.
    List<Ref<ElementPuzzleGarden>> trays = crate.boardT->GetOnEachChild<ElementPuzzleGarden>();
    // Home positions do not change while dragging, so sorting by them gives Pack the same input
    // each time.
    std::ranges::sort(trays, {}, [](const auto& tray) { return std::pair(tray->defLocalPos.x, tray->defLocalPos.y); });
    List<VegatablesPuzzleGarden::Cells> shapes;
    for (const auto& tray : trays) shapes.push_back(tray->posArray);
    VegatablesPuzzleGarden::Cells origins;
    Pack(shapes, origins);

    const auto drag = [&](int i, Vec2 place) {
        if (!play.Drag(trays[i]->node, Camera::Main()->WorldToScreen(crate.boardT->ToWorld(place)))) return false;
        return play.Wait(Driver::kReactionSeconds), true;
    };
    // Misplaced trays go home before any new one is laid, to free the cells the plan needs. A tray
    // is right if its first used cell is its origin plus its first shape cell: origin (2, 1) and
    // cell (0, 1) must give (2, 2).
    for (int i = 0; i < trays.Count(); ++i) {
        const auto& used = trays[i]->usedPosArray;
        if (!used.empty() && used[0] != origins[i] + shapes[i][0] && drag(i, trays[i]->defLocalPos)) return;
    }
    for (int i = 0; i < trays.Count(); ++i) {
        if (trays[i]->usedPosArray.empty() && drag(i, VegatablesPuzzleGarden::CentreOf(origins[i]))) return;
    }
}

void ScareTheCrows(Driver& play, const ScarecrowTriggerGarden& scarecrow) {
    if (!scarecrow.shake) {
        play.Use(&scarecrow) || play.Use(InGarden<ActionObjectBee>("ChaseCrow0"));
    } else if (!scarecrow.isLongShake) {
        // Keeps tapping until the shake counts as a long one, or until a tap fails.
        while (!scarecrow.isLongShake && play.TapObject(&scarecrow)) {
        }
    }
}

bool PullAVegetable(Driver& play) {
    const Ref<VegatablesGarden> beds = Scenes::Find<VegatablesGarden>();
    const auto pull = [&](bool wanted) {
        return std::ranges::any_of(beds->node->GetAllInChildren<VegatableItemGarden>(), [&](const auto& item) {
            const Sprite sprite = item->node->Parent()->template Get<SpriteRenderer>()->sprite;
            // The bed's sprite tells what grows there. Comparing with `wanted` lets one helper
            // pull either a listed vegetable or a wrong one.
            return beds->winSpriteList.Contains(sprite) == wanted && play.Use(item);
        });
    };
    // Once is asked only when the hero is free, so the wrong pull is not spent while he is busy.
    return (play.Extras() && play.HeroIsFree() && play.Once("a wrong vegetable") && pull(false)) || pull(true);
}

void MeetTheMole(Driver& play) {
    constexpr float kLongestHiding = 40;
    const Ref<ActionObjectBee> mole = InGarden<ActionObjectBee>("MeetMole");
    play.WalkTo(Scenes::FindNode("Mole")->Position());
    // The mole may be hiding when the hero arrives, so he waits up to 40 seconds for it to become
    // usable.
    play.WaitUntil([&] { return play.CanUse(mole); }, kLongestHiding);
    play.Wait(Driver::kReactionSeconds);
    play.Use(mole);
}

}  // namespace

SOLVER(Garden) {
    const Ref<VegatablesPuzzleGarden> crate = Scenes::Find<VegatablesPuzzleGarden>();
    if (crate->node->Active()) return PackATray(play, *crate);

    const Ref<ScarecrowTriggerGarden> scarecrow = Scenes::Find<ScarecrowTriggerGarden>();
    const Ref<BubbleTriggerGarden> gardener = scarecrow->bubbleTrigger;
    if (play.Visit(InGarden("WakeMushroom"))) return;
    if (play.Extras() && play.HeroIsFree() && play.Once("the mole")) return MeetTheMole(play);
    if (play.Extras() && gardener->bubbleIndex == BubbleTriggerGarden::kComplaintBubble)
        return void(play.Use(gardener));
    // The crows must be gone before vegetables are pulled or the gardener's item is fetched.
    if (!scarecrow->isDriveAwayCrow) return ScareTheCrows(play, *scarecrow);
    if (gardener->itemT) return void(play.Use(gardener));
    // Tried from the last stage backwards, so pulling goes on only while neither leaving nor
    // packing is possible.
    play.Use(InGarden("Exit")) || play.Use(InGarden("Pack")) || PullAVegetable(play);
}
