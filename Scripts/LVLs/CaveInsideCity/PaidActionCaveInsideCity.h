#pragma once

#include "Scripts/LVLs/CaveInsideCity/CoinsCaveInsideCity.h"

/// The base of everything in the city that asks the purse for its price before it acts.
class PaidActionCaveInsideCity : public ActionObjectBee {
public:
    int cost = 0;
    int activityIndex = 0;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(cost, activityIndex);
    }
    void Start() final {
        ActionObjectBee::Start();
        coins = CoinsCaveInsideCity::Instance;
    }
    void StartAction() final {
        if (coins->GetCoins(cost, activityIndex)) OnPaid();
    }

protected:
    virtual void OnPaid() = 0;

    Ref<CoinsCaveInsideCity> coins;
};
