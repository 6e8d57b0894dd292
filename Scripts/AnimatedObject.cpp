#include "Engine/Engine.h"

/// Plays one-off animations of the skeleton beneath it, at random moments and at random places around itself.
class AnimatedObject final : public Component {
public:
    bool once = false;
    Vec2 delay{0, 1};
    float radius = 1;
    bool sequenceClear = true;
    List<std::string> sequenceList;

    void Describe(Fields& fields) override { FIELDS(once, delay, radius, sequenceClear, sequenceList); }
    void Start() override { StartRoutine(C_Play(node->GetInChildren<Skeleton>())); }

private:
    Routine C_Play(Ref<Skeleton> goSA) {
        do {
            co_await Seconds(Random::Range(delay));
            goSA->node->SetLocalPosition(Random::InDisc(radius));
            const TrackEntry sequence = goSA->Play(0, Random::Pick(sequenceList));
            co_await sequence;
            if (sequenceClear) goSA->ClearTracks();
        } while (!once);
    }
};

COMPONENT(AnimatedObject);
