#pragma once

#include "Scripts/Game.h"

/// The ground in front of the beds: while the hero is on it, they are drawn behind him.
class SortingLayerGarden final : public Component {
public:
    List<Ref<SpriteRenderer>> srList;
    List<Ref<Skeleton>> mrList;

    void Describe(Fields& fields) override { FIELDS(srList, mrList); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Shift(int orders);
};
