#pragma once

#include "Engine/Engine.h"

class ActiveAreaIcon;

/// The pips of a hint that asks for quick taps: one lights, with a pop and a tick, at each tap that counts. They fade
/// with the hint's own skeleton, on the same object. Without a skeleton it is a plain tally, of whatever is counted.
/// For a single tap there are no pips, only the finger and its tick.
class TapRhythm final : public Component {
public:
    /// The taps that the action wants: a pip each, when there are more than one.
    int taps = 4;
    Sprite litSprite;
    AudioClip countAC;

    void Describe(Fields& fields) override { FIELDS(taps, litSprite, Optional(countAC)); }
    void Awake() override;
    void LateUpdate() override;

    /// Fades the hint in, or out and off with its pips dimmed, for an action that has no hint of its own to fade.
    void Show(bool isShown);
    /// Lights the first `counted` pips, and dims the rest.
    void Count(int counted);
    int Lit() const { return lit; }
    /// For a moment in which one tap counts: the marker that takes it beats fast and is shown, and the hint taps on it.
    /// Either may be missing.
    static void Invite(ActiveAreaIcon* marker, TapRhythm* hint, bool isInviting);

private:
    Routine C_Fade(bool isShown);
    Routine C_Pop(Ref<Node> pip);

    Ref<Skeleton> skeleton;
    List<Ref<SpriteRenderer>> pips;
    Sprite unlitSprite;
    float pipScale = 1;
    int lit = 0;
    RoutineHandle fade;
};
