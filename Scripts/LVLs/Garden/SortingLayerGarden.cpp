/*
 * Lowers the listed sprites and skeletons by 22 orders when the player enters and raises them
 * again when he leaves.
 */
#include "Scripts/LVLs/Garden/SortingLayerGarden.h"

COMPONENT(SortingLayerGarden);

namespace {

constexpr int kBedOrderShift = 22;

}  // namespace

void SortingLayerGarden::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) Shift(-kBedOrderShift);
}

void SortingLayerGarden::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) Shift(kBedOrderShift);
}

void SortingLayerGarden::Shift(int orders) {
    // A relative shift keeps their order among themselves.
    for (SpriteRenderer* sprite : srList) sprite->sortingOrder += orders;
    for (Skeleton* skeleton : mrList) skeleton->sortingOrder += orders;
}
