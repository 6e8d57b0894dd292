#include "Scripts/MoveZone.h"

COMPONENT(MoveZone);

void MoveZone::Describe(Fields& fields) {
    FIELDS(edgeRadius, surface);
}

void MoveZone::Awake() {
    // A scene file that refers to the collider has to declare it.
    Ref<EdgeCollider> edge = node->Get<EdgeCollider>();
    if (!edge) edge = node->Add<EdgeCollider>();
    edge->isTrigger = true;
    edge->walkable = true;
    edge->edgeRadius = edgeRadius;
    edge->points.clear();
    for (Node* point : node->Children()) edge->points.push_back(point->LocalPosition());
}
