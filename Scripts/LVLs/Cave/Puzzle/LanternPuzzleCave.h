#pragma once

#include "Scripts/LVLs/Cave/CatchFireflyTriggerCave.h"
#include "Scripts/LVLs/Cave/Puzzle/ElementLanternPuzzleCave.h"

/// The lantern on the workbench: a stack of six pieces, to be unstacked and rebuilt with spares for the two broken
/// ones.
class LanternPuzzleCave final : public Component {
public:
    static constexpr int kPieces = 6;

    Ref<Skeleton> lanternPlayerSA, quorinRapairTableSA;
    Ref<FootstepsSound> footstepsSound;
    List<Ref<CatchFireflyTriggerCave>> catchFireflyTriggerArray;
    Ref<Node> puzzleTrigger;
    List<Sprite> centerSpriteArray, crystalSpriteArray, glassSpriteArray, holderSpriteArray, topBotSpriteArray,
        topSpriteArray;
    List<Sprite> brokenSpriteArray;
    List<AudioClip> setACArray;

    /// The stack, from the bottom.
    List<Ref<ElementLanternPuzzleCave>> elementList;
    bool isWin = false;

    void Describe(Fields& fields) override;
    void Start() override;

    void ActivePuzzle();
    /// Ignored while a piece is held, and once it is closing or won.
    void Close();
    bool IsOpen() const { return canvasGroup->blocksRaycasts; }

    void TakeElement(ElementLanternPuzzleCave* element);
    /// False unless it is the piece that comes next.
    bool SetElement(ElementLanternPuzzleCave* element);

private:
    void Break(int index, Vec2 sparePlace);
    void PlaySetSound() const;
    void WinCheck();

    Routine C_Show();
    Routine C_Close();
    Routine C_Win();

    Ref<Player> player;
    Ref<CanvasGroup> canvasGroup;
};
