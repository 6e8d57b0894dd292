#pragma once

#include "Scripts/LVLs/CaveInsideCity/CoinsCaveInsideCity.h"
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Pinball/TokenPinballPuzzleCaveInsideCity.h"

/// An upright board onto which tokens are shot, a coin each. A token pays by where it comes to rest.
class PinballPuzzleCaveInsideCity final : public Puzzle {
public:
    /// A launcher: it is held to charge, and fires when it is let go.
    struct Controller {
        Ref<Interactable> interactable;
        Ref<Image> forseBarImage;
        /// The impulse at full power.
        Vec2 direct{0};
        Ref<Node> coinSpawnT;
        /// Whether it is held by a press that was paid for.
        bool isPaid = false;

        void Describe(Fields& fields) { FIELDS(interactable, forseBarImage, direct, coinSpawnT); }
    };

    int activityIndex = 0;
    Ref<Rigidbody> barrierRB;
    Ref<TokenPinballPuzzleCaveInsideCity> tokenPref;
    /// Tokens are judged in its space.
    Ref<Node> tokensT;
    List<Controller> controllerList;
    AudioClip launchAC, wrongAC;

    void Describe(Fields& fields) override;

    void Charge(int index);
    void Launch(int index);
    int TokensInPlay() const { return tokenRBList.Count(); }

    /// What a token at rest there is worth.
    static int Prize(Vec2 tokenPos);

private:
    static constexpr int kChargePrice = 1;
    static constexpr float kChargeSeconds = 1;
    static constexpr float kDrainSeconds = 0.2f;
    static constexpr float kBarrierSpin = 50;
    static constexpr float kRestSpeed = 0.01f;
    static constexpr float kLingerSeconds = 1;

    void PreparePuzzle() override;
    void PrepareActivePuzzle() override { StartRoutine(C_Game()); }

    Routine C_Game();
    Routine C_Charge(Ref<Image> forseBarImage, float endForse, float second);
    void SetCoin(Vec2 tokenPos);

    List<Ref<Rigidbody>> tokenRBList;
    RoutineHandle chargeCoroutine;
    float power = 0;
    Ref<CoinsCaveInsideCity> coins;
};
