#pragma once

#include "Scripts/LVLs/CaveInsideCity/StallCaveInsideCity.h"

/// Sells a balloon, which the hero carries until he buys another or boards the cable car.
class BallonShopCaveInsideCity final : public StallCaveInsideCity {
public:
    Ref<Node> ballonPrefT;
    Ref<Node> ballonsT;
    /// Where the stall's animation holds a new balloon.
    Ref<Node> boneBallonT;
    Ref<Node> playerHandT;
    /// The share of the way to its holder that a balloon covers in a second.
    float speed = 10;
    /// Clearing it lets the held balloon go.
    bool isBallon = false;

    void Describe(Fields& fields) override;

private:
    Routine C_Action() override;
    Routine C_Ballon(Ref<Node> ballonT);

    Ref<Node> targetT;
};
