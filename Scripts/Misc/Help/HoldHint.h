#pragma once

#include "Engine/Engine.h"

/// Beneath a button that acts only while it is held (the EventTrigger above does the work). While it is pressed a
/// glow throbs on it; after a press too short to do much, a finger shows how to press and stay, with a ring of pips
/// that fills while it stays. Once any such button on the canvas has been held long enough, none shows the finger again.
class HoldHint final : public Component {
public:
    /// Lit while the button is held.
    Ref<Image> glow;
    /// The finger and the ring of pips, `Hand` and `Pip*`, all hidden until a short press.
    Ref<Node> hint;
    Sprite pipSprite, litPipSprite;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// A press this long teaches the hold, and the ring is full.
    static constexpr float kLearnedSeconds = 1;
    /// A press shorter than this hardly moves anything.
    static constexpr float kShortPressSeconds = 0.4f;

    bool IsLearned() const { return isLearned; }
    bool IsShowingHint() const { return hintAlpha > 0; }

private:
    void Press();
    void Release();
    void Learn();
    void Paint(float heldFor, bool isDemo);

    List<Ref<Image>> pips;
    Ref<Image> hand;
    /// Where the finger presses, as the prefab places it.
    Vec2 handPlace{0};
    float handScale = 1;
    bool isHeld = false;
    bool isLearned = false;
    bool wantsHint = false;
    float heldFor = 0;
    float demoTime = 0;
    float glowAlpha = 0;
    float hintAlpha = 0;
};
