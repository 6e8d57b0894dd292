#pragma once

#include "Engine/Engine.h"

/// Curves from 0 to 1. None of them clamps its input.
namespace Easing {

enum class FunctionType { InSine, OutSine, InOutSine, InOutBack };
ENUM_NAMES(FunctionType, InSine, OutSine, InOutSine, InOutBack)

float Linear(float x);
float InSine(float x);
float OutSine(float x);
float InOutSine(float x);
float InQuart(float x);
float OutQuart(float x);
/// The back curves overshoot by a tenth.
float InBack(float x);
float OutBack(float x);
float InOutBack(float x);

/// A sine wave with that many cycles between 0 and 1.
float Pulse(float x, float frequency);
float Function(float x, FunctionType functionType);

/// Between two numbers or two points.
inline auto GetInBack(auto start, auto end, float value) {
    return start + (end - start) * InBack(value);
}
inline auto GetOutBack(auto start, auto end, float value) {
    return start + (end - start) * OutBack(value);
}
inline auto GetInOutBack(auto start, auto end, float value) {
    return start + (end - start) * InOutBack(value);
}

}  // namespace Easing
