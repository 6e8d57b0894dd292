#include "Scripts/Game.h"

/// Makes a falling body look like part of a stream: its blob is drawn out along its way, so that it runs into its
/// neighbours, and melts into the brew after a splash. A melted drop costs the simulation nothing.
class TeaDropTurtle final : public Component {
public:
    Ref<Node> blobT;
    Ref<Node> surfaceT;

    void Describe(Fields& fields) override { FIELDS(blobT, surfaceT); }
    void Awake() override { body = node->Get<Rigidbody>(); }

    void OnEnable() override {
        body->simulated = true;
        blobT->SetActive(true);
        blobT->SetLocalScale(0);
        age = wetSeconds = 0;
    }

    void LateUpdate() override {
        if (!body->simulated) return;
        age += Time::Delta();
        if (wetSeconds > 0 || node->Position().y < surfaceT->Position().y + kSplashHeight) wetSeconds += Time::Delta();
        if (wetSeconds >= kMeltSeconds) {
            body->simulated = false;
            return blobT->SetActive(false);
        }
        const float size = Clamp01(age / kSwellSeconds) * (1 - Easing::InQuart(wetSeconds / kMeltSeconds));
        const float stretch = 1 + Length(body->velocity) * kStretchPerSpeed;
        blobT->SetLocalScale(Vec2(stretch, std::pow(stretch, -kThinning)) * size);
        blobT->SetAngle(AngleOf(body->velocity));
    }

private:
    static constexpr float kSwellSeconds = 0.08f;
    static constexpr float kMeltSeconds = 0.6f;
    static constexpr float kSplashHeight = 0.2f;
    static constexpr float kStretchPerSpeed = 0.3f;
    static constexpr float kThinning = 0.15f;

    Ref<Rigidbody> body;
    float age = 0;
    float wetSeconds = 0;
};

COMPONENT(TeaDropTurtle);
