/*
 * Runs a three-button colour lock that drives a bridge up and down. PreparePuzzle draws two codes
 * and paints them on the two faces. ButtonClick changes the entered code, and ActionButtonClick
 * compares it with the one that fits the bridge's present position. A match starts C_StartAction,
 * which flips isUP, plays the move and then opens or shuts the bridge colliders.
 */
#include "Scripts/LVLs/LVL3/BridgePuzzleLVL3.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(BridgePuzzleLVL3);

namespace {

// A drawn colour leaves the list, so a code never repeats one, and the list needs at least three
// entries. From {0, 1, 2}, drawing 2 and then 0 leaves 1 for the last button.
BridgePuzzleLVL3::Code DrawCode(List<int> colours) {
    BridgePuzzleLVL3::Code code;
    for (int& colour : code) {
        colour = Random::Pick(colours);
        colours.Remove(colour);
    }
    return code;
}

}  // namespace

void BridgePuzzleLVL3::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(puzzleButtonsT, puzzleButtonSpriteList, gameButtonsT, gameButtonSpriteList, actionButton, bridgeSA,
           bridgePuzzleSA, bridgeNodeGOList);
    FIELDS(frontPointerButtonT, backPointerButtonT, pointerSpriteList, colorButtonACList, actionButtonACList);
}

void BridgePuzzleLVL3::PreparePuzzle() {
    puzzleButtonImageList = puzzleButtonsT->GetOnEachChild<Image>();
    for (int i = 0; i < puzzleButtonsT->ChildCount(); ++i) {
        puzzleButtonsT->Child(i)->Get<Button>()->onClick.Add(this, [this, i] { ButtonClick(i); });
    }
    gameButtonSpriteRendererList = gameButtonsT->GetOnEachChild<SpriteRenderer>();
    actionButton->onClick.Add(this, &BridgePuzzleLVL3::ActionButtonClick);

    for (const Node* bridgeNode : bridgeNodeGOList) bridgeColliderList.push_back(bridgeNode->Get<Collider>());
    SetPassable(false);

    // Colour 0 occurs only in the first code and 3 only in the second, so the two never match. The
    // starting entry 0, 0, 0 fits neither.
    upIndexs = DrawCode({0, 1, 2});
    downIndexs = DrawCode({1, 2, 3});
    Paint(*frontPointerButtonT, upIndexs);
    Paint(*backPointerButtonT, downIndexs);
}

void BridgePuzzleLVL3::Paint(const Node& face, const Code& code) const {
    for (int i = 0; const int colour : code) face.Child(i++)->Get<SpriteRenderer>()->sprite = pointerSpriteList[colour];
}

void BridgePuzzleLVL3::SetPassable(bool passable) {
    for (Collider* collider : bridgeColliderList) collider->SetEnabled(passable);
}

void BridgePuzzleLVL3::ButtonClick(int index) {
    PlaySound(colorButtonACList);
    int& colour = curentIndexes.at(index);
    // With four sprites, colour 3 goes back to 0. The same number indexes both sprite lists below,
    // so they must agree in order and length.
    colour = (colour + 1) % puzzleButtonSpriteList.Count();
    puzzleButtonImageList[index]->sprite = puzzleButtonSpriteList[colour];
    gameButtonSpriteRendererList[index]->sprite = gameButtonSpriteList[colour];
}

void BridgePuzzleLVL3::ActionButtonClick() {
    PlaySound(actionButtonACList);
    if (curentIndexes != (isUP ? downIndexs : upIndexs)) return;
    SolvedFlourish::Show(*node);
    StartRoutine(C_StartAction());
}

Routine BridgePuzzleLVL3::C_StartAction() {
    co_await C_Hide();

    const std::string name = isUP ? "down" : "up";
    isUP = !isUP;
    bridgePuzzleSA->Play(0, name);
    bridgePuzzleSA->Queue(0, name + "_loop", true);
    co_await bridgeSA->Play(0, name);

    // isUP already holds the new position here, so a bridge that has just come down becomes
    // passable.
    SetPassable(!isUP);
    Close();
}
