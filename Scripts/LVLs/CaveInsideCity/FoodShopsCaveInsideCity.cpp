#include "Scripts/LVLs/CaveInsideCity/StallCaveInsideCity.h"

/// Spins him a cloud of sugar.
class CottonCandyShopCaveInsideCity final : public StallCaveInsideCity {};

/// Fries him a skewer.
class FriedMushroomsShopCaveInsideCity final : public StallCaveInsideCity {};

/// Sells him one of two sweets.
class CandyShopCaveInsideCity final : public StallCaveInsideCity {
    Routine C_Action() override {
        co_await C_StepUp();
        const std::string sweet = Concat("candy", Random::Range(1, 3));
        co_await C_Serve(shopSA->Play(0, sweet));
        Release();
    }
};

COMPONENT(CottonCandyShopCaveInsideCity);
COMPONENT(FriedMushroomsShopCaveInsideCity);
COMPONENT(CandyShopCaveInsideCity);
