#pragma once

#include "Engine/Engine.h"

class ActiveAreaIcon;

/// The pips of a hint that asks for quick taps: one lights, with a pop and a tick, at each tap that counts. They fade
/// with the hint's own skeleton, on the same object. Without a skeleton it is a plain tally, of whatever is counted.
/// For a single tap there are no pips, only the finger and its tick. A moment that runs out has an hourglass beside them.
class TapRhythm final : public Component {
public:
    /// The taps that the action wants: a pip each, when there are more than one.
    int taps = 4;
    Sprite litSprite;
    AudioClip countAC;

    void Describe(Fields& fields) override { FIELDS(taps, litSprite, Optional(countAC)); }
    void Awake() override;
    void LateUpdate() override;

    /// Fades the hint in, or out and off with its pips dimmed, for an action that has no hint of its own to fade. A hint
    /// for a moment that lasts `seconds` turns its hourglass over, to run out with the moment.
    void Show(bool isShown, float seconds = 0);
    /// Lights the first `counted` pips, and dims the rest.
    void Count(int counted);
    int Lit() const { return lit; }
    /// For a moment in which one tap counts: the marker that takes it beats fast and is shown, and the hint taps on it.
    /// Either may be missing. A moment that runs out in `seconds` says so by the hint's hourglass.
    static void Invite(ActiveAreaIcon* marker, TapRhythm* hint, bool isInviting, float seconds = 0);

private:
    Routine C_Fade(bool isShown);
    Routine C_Pop(Ref<Node> pip);

    Ref<Skeleton> skeleton;
    Ref<Skeleton> hourglass;
    List<Ref<SpriteRenderer>> pips;
    Sprite unlitSprite;
    float pipScale = 1;
    int lit = 0;
    RoutineHandle fade;
};
