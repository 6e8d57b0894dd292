#include "Scripts/LVLs/Boat/PowerPuzzleBoat.h"
#include "Scripts/LVLs/CaveInsideLocomotive/BalancePuzzleCaveInsideLocomotive.h"
#include "Scripts/LVLs/CaveInsideLocomotive/Journey.h"

/// The crossing. The boat glides in until the wind drops; from there it goes on power and balance.
class BoatPuzzleBoat final : public Journey {
public:
    /// The first skeleton beneath it is Quorin's.
    Ref<Node> boatT;
    Ref<Node> floatingObjsT;
    /// World units in a unit of distance.
    float speed = 10;

    void Describe(Fields& fields) override {
        Journey::Describe(fields);
        FIELDS(boatT, floatingObjsT, speed);
    }

    void Start() override {
        quorinSA = boatT->GetInChildren<Skeleton>();
        value = maxValue;
        PrepareDashboard(
            {node->GetInChildren<PowerPuzzleBoat>(), node->GetInChildren<BalancePuzzleCaveInsideLocomotive>()});
        ScatterFloatingObjs();
        StartRoutine(C_CutScene());
    }

private:
    static constexpr float kGlideDistance = 120;
    static constexpr float kGlideSeconds = 10;
    static constexpr float kStopDelay = 1;
    /// Units of distance a second, with both gauges full.
    static constexpr float kFullRate = 2;
    /// Each floating object has a stretch of the route to itself, and keeps clear of its ends.
    static constexpr int kStretch = 60;
    static constexpr int kStretchMargin = 10;

    void ScatterFloatingObjs() {
        List<Ref<Node>> objs = floatingObjsT->Children();
        Random::Shuffle(objs);
        for (int k = 0; k < objs.Count(); ++k) {
            const int x = kStretch * k + Random::Range(kStretchMargin, kStretch - kStretchMargin);
            objs[k]->SetPosition(Vec2(x, 0));
        }
    }

    Routine C_CutScene() {
        StartRoutine(C_MoveLocomotive());
        co_await Seconds(kStopDelay);
        co_await quorinSA->Play(0, "stop");
        StartRoutine(C_Puzzle());
        co_await C_ShowDashboard();
    }

    Routine C_MoveLocomotive() {
        co_await LateTween(kGlideSeconds, [&](float t) {
            glideLeft = kGlideDistance * (1 - Clamp01(Easing::OutSine(t)));
            PlaceBoat();
        });
    }

    Routine C_Puzzle() {
        while (value > 0) {
            Travel(kFullRate);
            PlaceBoat();
            co_await NextFrame();
        }
        StartRoutine(C_Win());
        quorinSA->Loop(0, "swim");
        while (true) {
            boatT->SetPosition(boatT->Position() + Vec2(kFullRate * Time::Delta() * speed, 0));
            co_await NextFrame();
        }
    }

    /// The glide and the journey add up, so the boat does not jump when they overlap.
    void PlaceBoat() { boatT->SetPosition({(maxValue - value) * speed - glideLeft, 0}); }

    Ref<Skeleton> quorinSA;
    float glideLeft = 0;
};

COMPONENT(BoatPuzzleBoat);
