#pragma once

#include "Scripts/Game.h"

/// Plays a bubble a step ahead of the frozen hero and `height` above his feet, mirrored with him; then releases him.
inline Routine C_ShowHintBubble(Ref<Player> player, Ref<Skeleton> bubbleSA, float height) {
    const float ahead = player->FacesRight() ? 1 : -1;
    const float size = player->node->LocalScale().y;
    bubbleSA->node->SetPosition(player->node->Position() + Vec2(ahead, height));
    bubbleSA->node->SetLocalScale({-ahead * size, size});
    bubbleSA->node->SetActive(true);
    co_await bubbleSA->Play(0, "play");
    bubbleSA->node->SetActive(false);
    player->UnFreez();
}
