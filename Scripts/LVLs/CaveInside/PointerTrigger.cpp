/*
 * Switches the sign's sorting order as colliders enter and leave. Neither handler looks at which
 * collider it is, and the order stays as set until one comes.
 */
#include "Scripts/Game.h"

/// Puts the signpost behind whoever stands in its zone.
class PointerTrigger final : public Component {
public:
    Ref<SpriteRenderer> pointerSR;

    void Describe(Fields& fields) override { FIELDS(pointerSR); }
    void OnTriggerEnter(Collider&) override { pointerSR->sortingOrder = kBehind; }
    void OnTriggerExit(Collider&) override { pointerSR->sortingOrder = kInFront; }

private:
    static constexpr int kBehind = -3;
    static constexpr int kInFront = 3;
};
COMPONENT(PointerTrigger);
