#pragma once

#include "Scripts/Misc/Cursor/PlayerCursor.h"
#include "Scripts/Misc/Sound/SoundManager.h"
#include "Scripts/Misc/Tweens.h"
#include "Scripts/Player.h"

/// The base of a puzzle that is played on an overlay while the hero stands frozen. It lies on or beneath the overlay's
/// canvas group, so its routines end when the overlay is switched off. What a win does is up to each puzzle.
class Puzzle : public Component {
public:
    /// The overlay's canvas; on only while the puzzle is open.
    Ref<Node> puzzleGO;
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> closeButton;
    AudioClip openAC;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    void ActivePuzzle();
    virtual void Close();

protected:
    /// Once, at the start of the scene.
    virtual void PreparePuzzle() {}
    /// At each opening, before the fade.
    virtual void PrepareActivePuzzle() {}
    /// At each opening, after the fade.
    virtual void PlayPuzzle() {}
    /// At each closing, before the fade.
    virtual void PrepareClosePuzzle() {}

    virtual Routine C_Show();
    /// Fades out and gives the pointer back to the world.
    virtual Routine C_Hide();
    /// Hides, then releases the hero and switches the overlay off.
    Routine C_Close();

    virtual Routine C_AlphaChange(Ref<CanvasGroup> cg, float endAlpha, float seconds);
    /// The member above would hide the general fade from every puzzle.
    template <class T>
    static Routine C_AlphaChange(Ref<T> target, float endAlpha, float seconds, Ease ease = SmoothStep) {
        return ::C_AlphaChange(target, endAlpha, seconds, ease);
    }

    Ref<Player> player;
    Ref<PlayerCursor> playerCursor;
    Ref<SoundManager> soundManager;
};
