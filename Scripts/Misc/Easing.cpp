/*
 * Computes each curve from a few basic shapes: an "out" curve is its "in" curve turned about the
 * centre, as 1 - f(1 - x), and InOutBack joins two halves.
 */
#include "Scripts/Misc/Easing.h"

namespace Easing {
namespace {

constexpr float kOvershoot = 1.70158f;
// Each half of InOutBack is halved in height, so a stronger overshoot is needed to keep the dip
// near a tenth: at x 0.25 the result is about -0.1.
constexpr float kInOutOvershoot = kOvershoot * 1.525f;

float Back(float x, float overshoot) {
    return x * x * ((overshoot + 1) * x - overshoot);
}

}  // namespace

float Linear(float x) {
    return x;
}

float InSine(float x) {
    return 1 - std::cos(kPi * x / 2);
}

float OutSine(float x) {
    return std::sin(kPi * x / 2);
}

float InOutSine(float x) {
    return (1 - std::cos(kPi * x)) / 2;
}

float InQuart(float x) {
    return x * x * x * x;
}

float OutQuart(float x) {
    return 1 - InQuart(1 - x);
}

float InBack(float x) {
    return Back(x, kOvershoot);
}

float OutBack(float x) {
    return 1 - InBack(1 - x);
}

float InOutBack(float x) {
    return x < 0.5f ? Back(2 * x, kInOutOvershoot) / 2 : 1 - Back(2 - 2 * x, kInOutOvershoot) / 2;
}

float Pulse(float x, float frequency) {
    return std::sin(2 * kPi * frequency * x);
}

float Function(float x, FunctionType functionType) {
    switch (functionType) {
        case FunctionType::InSine: return InSine(x);
        case FunctionType::OutSine: return OutSine(x);
        case FunctionType::InOutSine: return InOutSine(x);
        case FunctionType::InOutBack: return InOutBack(x);
    }
    // A value outside the enum falls back to a linear curve.
    return x;
}

}  // namespace Easing
