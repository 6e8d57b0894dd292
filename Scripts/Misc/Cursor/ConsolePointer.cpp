/*
 * Stands in for the mouse of the EventSystem on its node: Awake installs it as the input override,
 * and Start takes the two sizes that mousePosition needs.
 */
#include "Engine/Engine.h"

/// Has the UI on its node follow a pointer element and the named "Fire" buttons instead of the mouse.
class ConsolePointer final : public Component, public PointerSource {
public:
    void Describe(Fields& fields) override { FIELDS(pointerT); }

    void Awake() override { node->Get<EventSystem>()->inputOverride = this; }

    void Start() override {
        canvasSize = pointerT->Parent()->rect.Size();
        screenSize = Screen::Size();
    }

    Vec2 mousePosition() const override {
        const Vec2 place = pointerT->LocalPosition();
        // The place becomes a fraction of the parent's size, then a screen point: x 480 in a
        // parent 1920 wide is 0.25, or 320 on a screen 1280 wide.
        return Vec2(InverseLerp(0, canvasSize.x, place.x), InverseLerp(0, canvasSize.y, place.y)) * screenSize;
    }

    bool GetMouseButton(int button) const override { return Fire(button).held; }
    bool GetMouseButtonDown(int button) const override { return Fire(button).pressed; }
    bool GetMouseButtonUp(int button) const override { return Fire(button).released; }

private:
    // Mouse buttons count from 0 and the named ones from 1, so button 0 reads "Fire1".
    static ButtonState Fire(int button) { return Input::NamedButton(Concat("Fire", button + 1)); }

    Ref<Node> pointerT;
    Vec2 canvasSize{0};
    Vec2 screenSize{0};
};

COMPONENT(ConsolePointer);
