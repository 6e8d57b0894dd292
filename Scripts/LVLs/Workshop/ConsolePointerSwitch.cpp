#include "Scripts/Game.h"

/// Lends the `ConsolePointer` on its node to the game's event system, and keeps its pointer under the cursor.
class ConsolePointerSwitch final : public Component {
public:
    void Describe(Fields& fields) override {
        FIELDS(pointerT);
        fields.Operation("SetLent", [this](float state) { SetLent(state != 0); });
    }

    void Update() override { pointerT->SetPosition(PlayerCursor::Instance->node->Position()); }

    void SetLent(bool state) {
        EventSystem::Current()->inputOverride = state ? node->Get<EventSystem>()->inputOverride : nullptr;
    }

private:
    Ref<Node> pointerT;
};

COMPONENT(ConsolePointerSwitch);
