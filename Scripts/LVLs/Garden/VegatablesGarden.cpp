/*
 * Draws the wanted colour at the start and passes its index to the bubble's skin, the puzzle and
 * the planting. Each throw is then checked against the wanted sprites, and the third right one
 * activates the puzzle's trigger. The bed zones start closed and are switched together with the
 * mushroom's.
 */
#include "Scripts/LVLs/Garden/VegatablesGarden.h"

#include "Scripts/LVLs/Garden/Draw.h"
#include "Scripts/LVLs/Garden/VegatableItemGarden.h"

COMPONENT(VegatablesGarden);

void VegatablesGarden::Vegatable::Describe(Fields& fields) {
    FIELDS(sprite, color, Optional(overSprite));
}

void VegatablesGarden::Describe(Fields& fields) {
    FIELDS(vegatableList, bubbleSA, puzzleTriggerGO, vegatablesPuzzleGarden, mushroomC);
}

void VegatablesGarden::Start() {
    puzzleTriggerGO->SetActive(false);
    // Listed before Plant moves the slots' front pieces under this node, or those would count as
    // slots too.
    vegatableTList = node->Children();
    for (const Node* slot : vegatableTList) {
        vegatableCList.emplace_back(slot->GetInChildren<Collider>())->SetEnabled(false);
        slot->GetInChildren<VegatableItemGarden>()->vegatablesGarden = this;
    }

    // The order must match VegatableColor and `vegColorList`, since one index serves all three.
    const List<std::string> skins{"green", "orange", "purple", "white"};
    const int wanted = Random::Range(0, skins.Count());
    bubbleSA->SetSkin(skins[wanted]);
    bubbleSA->SetSlotsToSetupPose();
    vegatablesPuzzleGarden->PuzzleGen(wanted);
    Plant(static_cast<VegatableColor>(wanted));
}

void VegatablesGarden::Plant(VegatableColor wanted) {
    List<Vegatable> candidates, others;
    for (const Vegatable& each : vegatableList) (each.color == wanted ? candidates : others).push_back(each);
    for (const Vegatable& each : candidates) winSpriteList.push_back(each.sprite);
    // Fills the remaining slots with other colours, going round if they run short: with 8 slots, 3
    // wanted and 4 others it adds 0, 1, 2, 3, 0. At least one other is needed whenever there is a
    // slot to fill.
    for (int next = 0; candidates.Count() < vegatableTList.Count(); next = (next + 1) % others.Count()) {
        candidates.push_back(others[next]);
    }

    for (const Node* slot : vegatableTList) {
        const Vegatable vegatable = DrawFrom(candidates);
        slot->Get<SpriteRenderer>()->sprite = vegatable.sprite;
        const Ref<Node> front = slot->Child(0);
        // Taken off the slot so that it stays in the bed when the vegetable is pulled.
        front->SetParent(node);
        if (vegatable.overSprite) front->Get<SpriteRenderer>()->sprite = vegatable.overSprite;
    }
}

int VegatablesGarden::VegatablesCheck(Sprite sprite) {
    if (trueVegatableCount >= kWanted || !winSpriteList.Contains(sprite)) return 0;
    if (++trueVegatableCount >= kWanted) Win();
    return trueVegatableCount;
}

void VegatablesGarden::SetZones(bool on) {
    for (Collider* zone : vegatableCList) zone->SetEnabled(on);
    mushroomC->SetEnabled(on);
}
