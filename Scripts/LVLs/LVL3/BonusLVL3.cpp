#include "Scripts/Game.h"

/// A bonus that can be taken only while the camera is to the right of `availableX`.
class BonusLVL3 final : public Bonus {
public:
    float availableX = 0;

    void Describe(Fields& fields) override {
        Bonus::Describe(fields);
        FIELDS(availableX);
    }

    void Start() override {
        Bonus::Start();
        if (isReceived()) return;
        cameraT = Camera::Main()->node;
        watching = StartRoutine(C_AvailableCheck());
        // The watch would unlock the button again, and a second tap would take the bonus twice.
        button->onClick.Add(this, [this] { watching.Stop(); });
    }

private:
    Routine C_AvailableCheck() {
        while (true) {
            button->interactable = cameraT->Position().x > availableX;
            co_await NextFrame();
        }
    }

    Ref<Node> cameraT;
    RoutineHandle watching;
};
COMPONENT(BonusLVL3);
