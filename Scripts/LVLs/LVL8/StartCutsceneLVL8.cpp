#include "Scripts/Game.h"

/// Walks Quorin in. The door slams behind him, and the cellar is his to walk.
class StartCutsceneLVL8 final : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(targetV, doorSA, nodeGO); }

    void Start() override { StartAction(); }

    void StartAction() { StartRoutine(Action()); }

private:
    static constexpr int kBehindHero = -2;

    Routine Action() {
        co_await EndOfFrame();
        Player::Instance->NewPath(targetV);
        co_await Seconds(1);
        doorSA->timeScale = 1;
        co_await Seconds(1);
        doorSA->sortingOrder = kBehindHero;
        nodeGO->SetActive(true);
    }

    Vec2 targetV{0};
    Ref<Skeleton> doorSA;
    Ref<Node> nodeGO;
};
COMPONENT(StartCutsceneLVL8);
