#include "Scripts/Player.h"

/// Moves a piece of scenery behind the hero or in front of him, by the side on which his foot leaves the trigger.
class SortngTrigger final : public Component {
public:
    enum class Axis { X, Y };

    Ref<SortingGroup> sortingGroup;
    Axis axis = Axis::X;
    int moreSortingOrderNumber = 0;
    int lessSortingOrderNumber = 0;

    void Describe(Fields& fields) override;
    void Start() override { playerT = Player::Instance->node; }

    void OnTriggerExit(Collider& other) override {
        if (other.node->tag != "PlayerFoot") return;
        const Vec2 offset = playerT->Position() - node->Position();
        const bool isPast = (axis == Axis::X ? offset.x : offset.y) > 0;
        sortingGroup->sortingOrder = isPast ? moreSortingOrderNumber : lessSortingOrderNumber;
    }

private:
    Ref<Node> playerT;
};
ENUM_NAMES(SortngTrigger::Axis, X, Y)

COMPONENT(SortngTrigger);

void SortngTrigger::Describe(Fields& fields) {
    FIELDS(sortingGroup, axis, moreSortingOrderNumber, lessSortingOrderNumber);
}
