/*
 * Deals out the screws and keys, opens and closes the close-up, and counts the screws that fall.
 * Awake gives each key its look and its screw; Start then finds the overlay and switches it off.
 * Each falling screw calls CheckWin, and the last one swaps the door's trigger for the exit's and
 * starts the closing sequence.
 */
#include "Scripts/LVLs/CaveInside/Puzzle/Door/DoorPuzzleCaveInside.h"
#include "Scripts/Misc/SolvedFlourish.h"

#include "Scripts/LVLs/CaveInside/Puzzle/Door/KeyDoorPuzzleCaveInside.h"

COMPONENT(DoorPuzzleCaveInside);

namespace {

/// Half of the keys go down an arc on the right and the rest down one on the left, with their heads outward.
void LayOutOnArcs(const List<Ref<Node>>& keys) {
    constexpr float kCentreX = 800;
    constexpr float kRadius = 600;
    constexpr float kStepDegrees = 20;
    const int half = keys.Count() / 2;
    for (int i = 0; i < keys.Count(); ++i) {
        const bool onRight = i < half;
        // With ten keys, the first five get -20 to -100 degrees on the right and the others 20 to
        // 100 on the left. An odd key goes left.
        const float angle = kStepDegrees * static_cast<float>(onRight ? -(i + 1) : i - half + 1);
        keys[i]->SetLocalPosition(Vec2(onRight ? kCentreX : -kCentreX, 0) + Heading(90 + angle) * kRadius);
        keys[i]->SetAngle(angle);
    }
}

}  // namespace

void DoorPuzzleCaveInside::Describe(Fields& fields) {
    FIELDS(closeButton, screwsT, arrowsT, keysGroupsT, doorSA, arrowSpriteList, keySpriteGroupList, toolBoxT, triggerGO,
           exitTriggerGO, screwAS, keyDoneAC, keySetACArray);
}

void DoorPuzzleCaveInside::Awake() {
    // A shuffle of 0 to 4 gives no look twice. It allows at most five key groups and needs five
    // entries in `keySpriteGroupList`.
    Random::Shuffle(keyIndexList);
    List<Ref<Node>> keys;
    for (int i = 0; i < keysGroupsT->ChildCount(); ++i) {
        const KeySpriteGroup& look = keySpriteGroupList[keyIndexList[i]];
        const Ref<Node> screwT = i < screwsT->ChildCount() ? screwsT->Child(i) : nullptr;
        if (screwT) PrepareScrew(i, look);

        const List<Ref<Node>> group = keysGroupsT->Child(i)->Children();
        for (const Ref<Node>& key : group) {
            keys.push_back(key);
            // The group is counted here because each key leaves its group in its own Start, after
            // which the count would be wrong.
            key->Get<KeyDoorPuzzleCaveInside>()->KeyPrepare(group.Count(), look.keyTopSprite, look.keyBottomSprite,
                                                            screwT, this);
        }
    }
    // Mixes the groups, so that a key's place on the arcs does not tell its screw.
    Random::Shuffle(keys);
    LayOutOnArcs(keys);
}

void DoorPuzzleCaveInside::PrepareScrew(int index, const KeySpriteGroup& look) {
    constexpr int kMostTurns = 3;
    const Ref<Node> screw = screwsT->Child(index);
    const Ref<Node> arrow = arrowsT->Child(index);
    screw->Get<Image>()->sprite = look.screwSprite;

    const int turns = Random::Range(0, kMostTurns) + 1;
    // One to three turns pick the sprite at index 0 to 2.
    arrow->Get<Image>()->sprite = arrowSpriteList[turns - 1];
    const bool clockwise = Random::Value() > 0.5f;
    // The sprites show counter-clockwise arrows, so a clockwise one is mirrored and turned by 90
    // degrees. The screw gets -1 for it, as its angle then counts downwards.
    if (clockwise) {
        arrow->SetLocalScale({-1, 1});
        arrow->SetLocalAngle(arrow->LocalAngle() + 90);
        Log::Info(arrow->name + " " + std::to_string(arrow->LocalAngle()));
    }
    screw->Get<ScrewDoorPuzzleCaveInside>()->ScrewPrepare(turns, clockwise ? -1 : 1);
    // The first children of the door's node must be the screws in the scene, in the same order as
    // in `screwsT`.
    doorSA->node->Child(index)->Get<SpriteRenderer>()->sprite = look.gameScrewSprite;
}

void DoorPuzzleCaveInside::Start() {
    player = Player::Instance;
    toolBoxAnim = toolBoxT->Get<ToolBoxAnimCaveInside>();
    canvasGroup = node->GetInParents<CanvasGroup>();
    Overlay::Conceal(canvasGroup);
    closeButton->onClick.Add(this, &DoorPuzzleCaveInside::Close);
    exitTriggerGO->SetActive(false);
    puzzleGO = canvasGroup->node;
    puzzleGO->SetActive(false);
}

void DoorPuzzleCaveInside::ActivePuzzle() {
    // The caller must have switched `puzzleGO` on before this.
    Overlay::TakeInput();
    UIEventManager::ShowPuzzle();
    StartRoutine(Overlay::C_Show(canvasGroup));
}

void DoorPuzzleCaveInside::Close() {
    // Once the overlay has stopped taking presses, another press on close does nothing.
    if (!canvasGroup->blocksRaycasts) return;
    UIEventManager::HidePuzzle();
    closing = StartRoutine(Overlay::C_Close(canvasGroup, puzzleGO));
}

void DoorPuzzleCaveInside::PlaySoundKeySet() {
    constexpr Vec2 kVariation{0.8f, 1};
    const AudioClip clip = Random::Pick(keySetACArray);
    const float volume = Random::Range(kVariation);
    PlaySound(clip, volume, Random::Range(kVariation));
}

void DoorPuzzleCaveInside::PlaySoundKeyDone() {
    PlaySound(keyDoneAC);
}

void DoorPuzzleCaveInside::CheckWin() {
    // The test for equality lets Win run once, on the fourth screw.
    if (++screwDoneNumber == kScrews) Win();
}

void DoorPuzzleCaveInside::Win() {
    closing.Stop();  // the last screw may come out under one finger after another has pressed close
    triggerGO->SetActive(false);
    exitTriggerGO->SetActive(true);
    StartRoutine(C_Win());
}

Routine DoorPuzzleCaveInside::C_Win() {
    SolvedFlourish::Show(*node);
    // The last screw begins its fall right after this routine starts, hence the same time here.
    co_await Overlay::C_Hide(canvasGroup, ScrewDoorPuzzleCaveInside::kFallSeconds);
    co_await doorSA->Play(0, "play");
    co_await C_ToolBoxPut();
    Overlay::ReturnInput();
    // This component sits under `puzzleGO`, so the node goes off last, when the routine has
    // nothing left to do.
    puzzleGO->SetActive(false);
}

Routine DoorPuzzleCaveInside::C_ToolBoxPut() {
    constexpr float kStoopSeconds = 0.5f;
    constexpr float kSettleSeconds = 0.5f;
    player->skeletonAnimation->Play(1, "item_put");
    co_await Seconds(kStoopSeconds);

    // Half a second into the stoop the box passes to the hero's own parent, so it stays behind
    // when he walks on.
    toolBoxT->SetParent(player->node->Parent());
    toolBoxAnim->StopAnim();
    const float startAngle = toolBoxT->LocalAngle();
    co_await Tween(kSettleSeconds, [&](float t) {
        // The last step sets a plain 0 instead of an interpolated angle.
        toolBoxT->SetLocalAngle(t < 1 ? LerpAngle(startAngle, 0, Easing::InOutSine(t)) : 0);
        toolBoxT->Child(0)->SetLocalScale(SmoothStep(t));
    });
}
