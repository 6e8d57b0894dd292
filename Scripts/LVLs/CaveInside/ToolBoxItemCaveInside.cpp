/*
 * Has the hero pick up the tool box: he is held still, plays the taking animation, and the box
 * travels into his hand. StartAction also switches the puzzle's trigger on, and the box's walking
 * animation is started at the end.
 */
#include "Scripts/LVLs/CaveInside/ToolBoxAnimCaveInside.h"

/// The miners' tool box. It cannot be found until the workshop is lit; with it the hero can try the door.
class ToolBoxItemCaveInside final : public ActionObjectBee {
public:
    Ref<Node> handT;
    Ref<Node> itemT;
    Ref<Node> puzzleTriggerGO;
    Ref<ToolBoxAnimCaveInside> toolBoxAnim;
    Ref<AudioSource> toolBoxAS;
    AudioClip toolBoxAC;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    static constexpr float kReachSeconds = 0.5f;
    static constexpr float kLiftSeconds = 0.5f;
    static constexpr Vec2 kPlaceInHand{0.7f, 0.15f};
    static constexpr float kAngleInHand = 90;

    Routine C_Action();

    Ref<Node> shadowItemT;
};
COMPONENT(ToolBoxItemCaveInside);

void ToolBoxItemCaveInside::Describe(Fields& fields) {
    ActionObjectBee::Describe(fields);
    FIELDS(handT, itemT, puzzleTriggerGO, toolBoxAnim, toolBoxAS, toolBoxAC);
}

void ToolBoxItemCaveInside::Start() {
    ActionObjectBee::Start();
    // The shadow has to be the item's first child.
    shadowItemT = itemT->Child(0);
    puzzleTriggerGO->SetActive(false);
    actionObjectGO->SetActive(false);
}

void ToolBoxItemCaveInside::StartAction() {
    // Switched off before the routine begins, so that the box cannot be taken a second time
    // meanwhile.
    goCollider->SetEnabled(false);
    puzzleTriggerGO->SetActive(true);
    StartRoutine(C_Action());
}

Routine ToolBoxItemCaveInside::C_Action() {
    player->Freez();
    player->FaceLeft();
    toolBoxAS->clip = toolBoxAC;
    toolBoxAS->Play();
    playerSA->Play(1, "item_take");
    co_await Seconds(kReachSeconds);

    // Not awaited, so the shadow shrinks during the same half second in which the box rises.
    StartRoutine(C_ScaleChange(shadowItemT, 0, kLiftSeconds));
    co_await C_ItemMoveInHand(itemT, handT, kPlaceInHand, kAngleInHand, kLiftSeconds);
    player->UnFreez();
    // Left until the box is in the hand, so the walking animation does not run during the lift.
    toolBoxAnim->Action();
}
