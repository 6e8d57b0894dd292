#include "Scripts/Game.h"

/// Sends cable cars across the background now and then.
class ScenePrepareCaveInsideCity final : public Component {
public:
    /// The shortest and the longest pause before a pass.
    Vec2 waitTime{0};
    List<Ref<Skeleton>> CableWayBackSAArray;

    void Describe(Fields& fields) override { FIELDS(waitTime, CableWayBackSAArray); }
    void Start() override {
        for (const Ref<Skeleton>& sa : CableWayBackSAArray) StartRoutine(C_StartCableWayBackAnim(sa));
    }

private:
    Routine C_StartCableWayBackAnim(Ref<Skeleton> sa) {
        while (true) {
            co_await Seconds(Random::Range(waitTime));
            co_await sa->Play(0, "idle");
            sa->ClearTracks();
        }
    }
};

COMPONENT(ScenePrepareCaveInsideCity);
