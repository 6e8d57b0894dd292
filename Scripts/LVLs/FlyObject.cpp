#include "Scripts/Misc/Tweens.h"

/// Sends its children, drawn facing left, across the scene one at a time, on curves between two gates.
class FlyObject final : public Component {
public:
    /// An upright gate in the world.
    struct Side {
        Vec2 position{0};
        float height = 0;

        void Describe(Fields& fields) { FIELDS(position, height); }
        Vec2 RandomPoint() const { return position + Vec2(0, Random::Range(-height / 2, height / 2)); }
    };

    Side side_0, side_1;
    /// Ranges to draw from; `curve` lifts the middle of a flight.
    Vec2 waitTime{0}, flyTime{0}, curve{0}, scale{1};

    void Describe(Fields& fields) override { FIELDS(side_0, side_1, waitTime, flyTime, curve, scale); }

    void Start() override {
        StartRoutine(C_Flights());
        objectTAraay = node->Children();
        for (Node* flyer : objectTAraay) flyer->SetActive(false);
    }

private:
    Routine C_Flights() {
        while (true) {
            co_await Seconds(Random::Range(waitTime));
            Vec2 startPos = side_0.RandomPoint();
            Vec2 endPos = side_1.RandomPoint();
            if (Random::Value() < 0.5f) std::swap(startPos, endPos);
            const Ref<Node> flyer = Random::Pick(objectTAraay);
            co_await C_CurvedMoveTowards(flyer, startPos, endPos, Random::Range(flyTime));
        }
    }

    Routine C_CurvedMoveTowards(Ref<Node> itemT, Vec2 startPos, Vec2 endPos, float seconds) {
        const float size = Random::Range(scale);
        itemT->SetLocalScale({startPos.x > endPos.x ? size : -size, size});
        itemT->SetPosition(startPos);
        itemT->SetActive(true);
        co_await C_CurvedMove(itemT, endPos, Vec2(0, Random::Range(curve)), seconds);
        itemT->SetActive(false);
    }

    List<Ref<Node>> objectTAraay;
};

COMPONENT(FlyObject);
