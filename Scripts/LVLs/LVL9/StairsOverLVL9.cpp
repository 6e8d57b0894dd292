#include "Scripts/Game.h"

/// The banister: in front of the hero when he goes up the stairs, and behind him when he walks past them.
class StairsOverLVL9 final : public Component {
public:
    void Start() override { spriteRenderer = node->GetInChildren<SpriteRenderer>(); }

    void OnTriggerExit(Collider& other) override {
        if (IsPlayer(other)) spriteRenderer->sortingOrder = other.node->Position().y > node->Position().y ? 1 : -1;
    }

private:
    Ref<SpriteRenderer> spriteRenderer;
};

COMPONENT(StairsOverLVL9);
