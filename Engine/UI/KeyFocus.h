#pragma once

#include "Engine/Input/Actions.h"
#include "Engine/UI/Selectable.h"

/// Works controls without a pointer, and only those that a pointer could press.
///
/// Keys move a tinted selection and submit it. Under a gamepad there is no selection: the directional pad sends the
/// virtual mouse to the next control, and the south button clicks there as it does anywhere, once.
class KeyFocus {
public:
    void Update(const InputAction& navigate, const InputAction& submit);
    void Clear() { selected = nullptr; }
    Ref<Selectable> Selected() const { return selected; }

private:
    /// The direction of a step that is due in this frame, or zero.
    Vec2 Step(Vec2 push);

    Ref<Selectable> selected;
    Vec2 heldDirection{0};
    double nextStepTime = 0;
};
