/*
 * Once Action is called, loops the box's clip while the hero moves and empties it when he stops.
 */
#include "Scripts/LVLs/CaveInside/ToolBoxAnimCaveInside.h"

COMPONENT(ToolBoxAnimCaveInside);

void ToolBoxAnimCaveInside::Describe(Fields& fields) {
    fields.Operation("Action", [this] { Action(); });
}

void ToolBoxAnimCaveInside::Start() {
    player = Player::Instance;
    itemSA = node->Get<Skeleton>();
}

Routine ToolBoxAnimCaveInside::C_Anim() {
    constexpr float kSettleSeconds = 0.2f;
    while (true) {
        // Waiting for each change starts the clip once a walk, not every frame.
        co_await Until([&] { return player->isMove; });
        itemSA->Loop(0, "play");
        co_await Until([&] { return !player->isMove; });
        itemSA->EmptyAll(kSettleSeconds);
    }
}
