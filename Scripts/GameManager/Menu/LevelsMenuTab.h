#pragma once

#include "Scripts/GameManager/Menu/MenuTab.h"
#include "Scripts/Misc/Interactable.h"

/// The page with a card for each level of the scene list. Card j opens build index j + 1, once that has been reached.
class LevelsMenuTab final : public MenuTab {
public:
    /// Where the first card lies; the cards become its children.
    Ref<Node> lvlButtonsT;
    /// A locked card, switched off. Its child 0 is the frame that holds its number.
    Ref<Node> cardTemplate;
    int columns = 1;
    /// To the next column and to the next row.
    Vec2 cardStep{0};
    List<Sprite> lvlNumberFrameSpriteArray;
    List<AudioClip> selectAudioClipList;

    void Describe(Fields& fields) override;
    void Awake() override;

    void LvlCalc();
    void StartLVL(int lvlIndex);
    /// Here the index is the card's.
    void ChangeScaleCard(int lvlIndex, float endValue);

    const List<Ref<Interactable>>& Cards() const { return lvlButtonArray; }

private:
    void AddCard(int index);
    Routine C_ChangeAlpha(Ref<Node> itemT, float endValue, float seconds);

    List<Ref<Interactable>> lvlButtonArray;
    List<Ref<Node>> lvlNumberGOArray;
    List<Sprite> lvlSpriteArray;
    List<RoutineHandle> changeScaleCoroutineArray;
};
