#include "Engine/Engine.h"

/// Keeps its node's line taut from the node to a point that moves.
class StrapMill final : public Component {
public:
    Ref<Node> endT;

    void Describe(Fields& fields) override { FIELDS(endT); }
    void Awake() override { line = node->Get<LineRenderer>(); }
    void LateUpdate() override { line->points = {Vec2(0), node->ToLocal(endT->Position())}; }

private:
    Ref<LineRenderer> line;
};

COMPONENT(StrapMill);
