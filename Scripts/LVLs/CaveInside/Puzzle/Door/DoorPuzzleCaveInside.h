#pragma once

#include "Scripts/LVLs/CaveInside/ToolBoxAnimCaveInside.h"

/// The close-up of the door that four screws hold shut. Each screw takes every key of its own shape, and is then
/// turned out the way that its arrow shows. Shapes, turns and directions are dealt anew in every game.
class DoorPuzzleCaveInside final : public Component {
public:
    /// The look of one screw and its keys.
    struct KeySpriteGroup {
        Sprite screwSprite;
        Sprite gameScrewSprite;
        Sprite keyTopSprite;
        Sprite keyBottomSprite;

        void Describe(Fields& fields) { FIELDS(screwSprite, gameScrewSprite, keyTopSprite, keyBottomSprite); }
    };

    static constexpr int kScrews = 4;

    Ref<Button> closeButton;
    /// Child i of each of these belongs to screw i. A group of keys without a screw is a decoy.
    Ref<Node> screwsT;
    Ref<Node> arrowsT;
    Ref<Node> keysGroupsT;
    Ref<Skeleton> doorSA;
    /// For one, two and three turns, counter-clockwise.
    List<Sprite> arrowSpriteList;
    List<KeySpriteGroup> keySpriteGroupList;
    Ref<Node> toolBoxT;
    Ref<Node> triggerGO;
    Ref<Node> exitTriggerGO;
    Ref<AudioSource> screwAS;
    AudioClip keyDoneAC;
    List<AudioClip> keySetACArray;

    Ref<Node> puzzleGO;
    int screwDoneNumber = 0;

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;

    void ActivePuzzle();
    void Close();
    /// Counts a fallen screw.
    void CheckWin();
    void PlaySoundKeySet();
    void PlaySoundKeyDone();

private:
    void PrepareScrew(int index, const KeySpriteGroup& look);
    void Win();

    Routine C_Win();
    Routine C_ToolBoxPut();

    List<int> keyIndexList{0, 1, 2, 3, 4};
    Ref<CanvasGroup> canvasGroup;
    Ref<ToolBoxAnimCaveInside> toolBoxAnim;
    Ref<Player> player;
    RoutineHandle closing;
};
