/*
 * Opens, plays and closes a sorting puzzle in which child i of the board belongs at winPos[i].
 * OnEnable starts ShowPuzzle; presses on two blocks go through BlocksButton to BlocksChangePos,
 * and each finished swap calls CheckWin. Both a win and the close button end in HidePuzzle, which
 * for a win also opens the house. The flag isClosing holds off presses and checks from then until
 * the next opening.
 */
#include "Scripts/LVLs/LVL2/PuzzleLVL2.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(PuzzleLVL2);

namespace {

// Child indexes within a block, so the order here must match the order in the scene.
enum BlockChild { kPicture, kLight, kButton };

constexpr float kSwapSeconds = 0.25f;
constexpr float kLightSeconds = 0.5f;
constexpr float kPauseBeforeDoor = 0.5f;
constexpr float kBonusDelay = 2.2f;
constexpr float kBonusRevealSeconds = 1;
constexpr Color kShown{1, 1, 1, 1};
constexpr Color kUnseen{1, 1, 1, 0};
constexpr Color kSilhouette{0, 0, 0, 1};

}  // namespace

void PuzzleLVL2::Describe(Fields& fields) {
    FIELDS(boardT, activeGO, canvasGroup, doorSG, stoneSG, winSAList, oldmanSA, bubbleCollider, exitCollider);
    FIELDS(closeButton, puzzleTriggerCollider, moveBlockACArray, enerdgyACArray, bonusSA, bonusButton);
}

void PuzzleLVL2::OnEnable() {
    isActive = false;
    isClosing = false;
    StartRoutine(ShowPuzzle());
}

void PuzzleLVL2::Start() {
    for (int i = 0; i < boardT->ChildCount(); ++i) {
        const Ref<Node> block = boardT->Child(i);
        // Homes are read from the scene's layout, so this loop has to run before Shuffle moves the
        // blocks.
        winPos.push_back(block->LocalPosition());
        blockSRList.push_back(block->Child(kPicture)->Get<Image>());
        enerdgySRList.push_back(block->Child(kLight)->Get<Image>());
        if (const auto button = block->Child(kButton)->Get<Button>()) {
            button->onClick.Add(this, [this, i] { BlocksButton(i); });
        }
    }
    closeButton->onClick.Add(this, &PuzzleLVL2::CloseButton);
    Shuffle();

    if (bonusSA->node->ActiveInHierarchy()) {
        bonusButton->interactable = false;
        bonusSA->color = kSilhouette;
    }
    exitCollider->SetEnabled(false);
    node->Parent()->SetActive(false);
}

void PuzzleLVL2::Shuffle() {
    List<Vec2> places = winPos;
    Random::Shuffle(places);
    // Chance may leave blocks at home; the check in ShowPuzzle lights those that count.
    for (int i = 0; i < places.Count(); ++i) boardT->Child(i)->SetLocalPosition(places[i]);
}

void PuzzleLVL2::BlocksButton(int index) {
    const Ref<Node> block = boardT->Child(index);
    // A moving block is refused because a swap takes its end points from where the blocks are now,
    // and a halfway place would become a block's new position.
    if (isClosing || movingBlocks.Contains(block)) return;

    if (selectBlock == kNoBlock) {
        selectBlock = index;
        activeGO->SetParent(block, Keep::Local);
        activeGO->SetLocalPosition(Vec2(0));
        activeGO->SetActive(true);
        return;
    }
    const Ref<Node> selected = boardT->Child(selectBlock);
    Deselect();
    // Pressing the selected block again just clears the selection.
    if (selected != block)
        StartRoutine(BlocksChangePos(selected, block, selected->LocalPosition(), block->LocalPosition()));
}

void PuzzleLVL2::Deselect() {
    selectBlock = kNoBlock;
    activeGO->SetActive(false);
}

Routine PuzzleLVL2::BlocksChangePos(Ref<Node> b1, Ref<Node> b2, Vec2 p1, Vec2 p2) {
    movingBlocks.push_back(b1);
    movingBlocks.push_back(b2);
    PlaySound(moveBlockACArray);
    co_await LateTween(kSwapSeconds, [&](float t) {
        b1->SetLocalPosition(Mix(p1, p2, Easing::InOutSine(t)));
        b2->SetLocalPosition(Mix(p2, p1, Easing::InOutSine(t)));
        // The two turn opposite ways, and both end upright, at 360 and 0 degrees.
        b1->SetAngle(SmoothStep(t) * 360);
        b2->SetAngle((1 - SmoothStep(t)) * 360);
    });
    movingBlocks.Remove(b1);
    movingBlocks.Remove(b2);
    CheckWin();
}

void PuzzleLVL2::CheckWin() {
    // A win must not race a close, or another win. If this one was closed, the next opening wins.
    if (isClosing) return;

    bool inOrder = true;
    bool sounded = false;
    for (int i = 0; i < winPos.Count(); ++i) {
        const Ref<Image> light = enerdgySRList[i];
        // Once one block is out of place inOrder stays false: with blocks 0, 1 and 3 home, lights
        // 0 and 1 are on and 3 stays dark.
        inOrder = inOrder && IsHome(i);
        if (inOrder && light->Alpha() == 0) {
            StartRoutine(C_AlphaChange(light, 1, kLightSeconds));
            if (!std::exchange(sounded, true)) PlaySound(enerdgyACArray);
        } else if (!inOrder && light->Alpha() > 0) {
            StartRoutine(C_AlphaChange(light, 0, kLightSeconds));
        }
    }
    if (!inOrder) return;

    Log::Info("Win!");
    canvasGroup->interactable = false;
    SolvedFlourish::Show(*node);
    StartRoutine(HidePuzzle(true));
}

void PuzzleLVL2::CloseButton() {
    if (!std::exchange(isActive, false)) return;
    puzzleTriggerCollider->SetEnabled(true);
    StartRoutine(HidePuzzle(false));
}

void PuzzleLVL2::SetOverlayAlpha(float alpha) {
    canvasGroup->alpha = alpha;
    doorSG->color = stoneSG->color = {1, 1, 1, alpha};
}

Routine PuzzleLVL2::ShowPuzzle() {
    co_await Tween(Overlay::kFadeSeconds, [&](float t) { SetOverlayAlpha(SmoothStep(t)); });
    for (Image* picture : blockSRList) picture->color = kShown;
    CheckWin();
    co_await doorSG->Play(0, "open");
    // If the check above has already won, the close button must stay dead, or a second HidePuzzle
    // would start.
    isActive = !isClosing;
}

Routine PuzzleLVL2::HidePuzzle(bool isWin) {
    isClosing = true;
    if (isWin) co_await stoneSG->Play(0, "active");
    co_await doorSG->Play(0, "close");

    for (Image* picture : blockSRList) picture->color = kUnseen;
    // Alpha 0 is what CheckWin takes for unlit, so the blocks still in order light up afresh, with
    // the sound, at the next opening.
    for (Image* light : enerdgySRList) light->color = kUnseen;
    Deselect();
    co_await Tween(Overlay::kFadeSeconds, [&](float t) { SetOverlayAlpha(1 - SmoothStep(t)); });

    if (isWin) co_await C_OpenHouse();
    Overlay::ReturnInput();
    node->Parent()->SetActive(false);
}

Routine PuzzleLVL2::C_OpenHouse() {
    bubbleCollider->SetEnabled(false);
    co_await Seconds(kPauseBeforeDoor);

    // The bonus runs its own reveal, which may outlast the overlay.
    if (bonusSA->node->ActiveInHierarchy()) bonusSA->StartRoutine(C_ShowBonus());
    // Entry 0 is left out because its end is waited for; the rest play beside it.
    for (int i = 1; i < winSAList.Count(); ++i) winSAList[i]->Play(0, "active");
    co_await winSAList[0]->Play(0, "active");
    winSAList[0]->Loop(0, "loop");
    co_await oldmanSA->Play(0, "active");

    if (isAchievements) AchievementsManager::Instance->TakeAchievements(kAchievement);
    // Comes after the animations, so the way out opens when the door has.
    exitCollider->SetEnabled(true);
}

Routine PuzzleLVL2::C_ShowBonus() {
    co_await Seconds(kBonusDelay);
    bonusButton->interactable = true;
    co_await C_ColorChange(bonusSA, kShown, kBonusRevealSeconds);
}
