/*
 * Sells launches of pinball tokens. Pressing a launcher pays and fills its bar, releasing it
 * throws a token with the power reached, and C_Game follows the tokens until they rest and pays by
 * where they lie. The launchers share one power value and one charge routine, while isPaid belongs
 * to each.
 */
#include "Scripts/LVLs/CaveInsideCity/Puzzle/Pinball/PinballPuzzleCaveInsideCity.h"

COMPONENT(PinballPuzzleCaveInsideCity);

void PinballPuzzleCaveInsideCity::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(activityIndex, barrierRB, tokenPref, tokensT, controllerList, launchAC, wrongAC);
}

void PinballPuzzleCaveInsideCity::PreparePuzzle() {
    coins = CoinsCaveInsideCity::Instance;
    for (int i = 0; i < controllerList.Count(); ++i) {
        controllerList[i].interactable->OnDown(this, [this, i] { Charge(i); });
        controllerList[i].interactable->OnUp(this, [this, i] { Launch(i); });
    }
}

Routine PinballPuzzleCaveInsideCity::C_Game() {
    while (true) {
        // A token launched just now may have no speed until physics has run, and would pass for
        // one at rest.
        co_await PhysicsStep();
        // Set again on each pass, so that knocks from tokens do not slow the barrier for good.
        barrierRB->angularVelocity = kBarrierSpin;
        // Counts down because RemoveAt shifts the later tokens, which have been checked by then.
        for (int i = tokenRBList.Count() - 1; i >= 0; --i) {
            if (Length(tokenRBList[i]->velocity) > kRestSpeed) continue;
            const Ref<Node> token = tokenRBList[i]->node;
            SetCoin(token->LocalPosition());
            CallLater(kLingerSeconds, [token] { token->Destroy(); });
            // Off the list, the token cannot be paid for again while it lingers on the table.
            tokenRBList.RemoveAt(i);
        }
        co_await NextFrame();
    }
}

void PinballPuzzleCaveInsideCity::Charge(int index) {
    Controller& controller = controllerList[index];
    controller.isPaid = coins->GetCoins(kChargePrice, activityIndex);
    if (!controller.isPaid) return PlaySound(wrongAC);
    // The bar that is cut short may be another launcher's, and would stay part full.
    if (chargeCoroutine) {
        for (const Controller& each : controllerList) each.forseBarImage->fillAmount = 0;
    }
    RestartRoutine(chargeCoroutine, C_Charge(controller.forseBarImage, 1, kChargeSeconds));
}

void PinballPuzzleCaveInsideCity::Launch(int index) {
    Controller& controller = controllerList[index];
    // A draining bar still has power, which a refused press must not get for nothing.
    if (!std::exchange(controller.isPaid, false) || power <= 0) return;
    PlaySound(launchAC);

    const auto token = tokenPref->node->Clone(tokensT)->Get<TokenPinballPuzzleCaveInsideCity>();
    token->node->SetPosition(controller.coinSpawnT->Position());
    token->soundManager = soundManager;
    token->node->SetActive(true);
    // Power runs from 0 to 1, so direct is the push of a full bar, and half a bar gives half of
    // it.
    token->rb->AddImpulse(power * controller.direct);
    tokenRBList.push_back(token->rb);

    power = 0;
    RestartRoutine(chargeCoroutine, C_Charge(controller.forseBarImage, 0, kDrainSeconds));
}

Routine PinballPuzzleCaveInsideCity::C_Charge(Ref<Image> forseBarImage, float endForse, float second) {
    // Starting from the present level lets the drain begin where the launch left the bar, without
    // a jump.
    const float start = forseBarImage->fillAmount;
    co_await LateTween(second, [&](float t) { power = forseBarImage->fillAmount = Mix(start, endForse, t); });
}

void PinballPuzzleCaveInsideCity::SetCoin(Vec2 tokenPos) {
    // A losing token skips the call, because SetCoins(0) would still pulse the coin icon.
    if (const int prize = Prize(tokenPos); prize > 0) coins->SetCoins(prize);
}

// Works in the token's local coordinates. One that rests at -500 or higher has not dropped into a
// slot and gets 1. Below that, x = -100 gives 2, 100 gives 3, 300 gives 1 on either side, and 450
// or more gives nothing.
int PinballPuzzleCaveInsideCity::Prize(Vec2 tokenPos) {
    constexpr float kSlotTop = -500;
    constexpr float kInnerSlotsEnd = 250;
    constexpr float kMiddleSlotsEnd = 450;

    if (tokenPos.y >= kSlotTop) return 1;
    if (std::abs(tokenPos.x) >= kMiddleSlotsEnd) return 0;
    if (std::abs(tokenPos.x) >= kInnerSlotsEnd) return 1;
    return tokenPos.x <= 0 ? 2 : 3;
}
