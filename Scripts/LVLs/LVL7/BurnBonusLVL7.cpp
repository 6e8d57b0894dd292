#include "Scripts/Game.h"

/// Puts a bonus out of reach for good once its animation has carried it into the fire.
class BurnBonusLVL7 final : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(button, bonusSA); }

    void Start() override {
        bonusSA->onEvent.Add(this, [this](const TrackEntry&, const std::string& name) {
            if (name == "burned") button->interactable = false;
        });
    }

private:
    Ref<Button> button;
    Ref<Skeleton> bonusSA;
};
COMPONENT(BurnBonusLVL7);
