#pragma once

#include <numbers>

#include "Scripts/Misc/Tweens.h"

/// Grows or shrinks a control at a steady speed, which is measured along the diagonal of a scale's three axes.
inline Routine C_SteadyScale(Ref<Node> target, float targetScale, float speed) {
    return C_Approach(target->LocalScale().x, targetScale, speed * std::numbers::inv_sqrt3_v<float>,
                      [target](float scale) { target->SetLocalScale(scale); });
}
