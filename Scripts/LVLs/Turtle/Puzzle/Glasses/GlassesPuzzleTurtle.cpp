/*
 * Deals a random puzzle of coloured lenses, turns them round rings of cells at the press of a
 * button, and plays the ending once each target cell holds its lens. Awake deals the lenses and
 * switches the object off; ActivePuzzle later takes the input and fades the overlay in, and
 * closing or winning gives the input back. Dealing uses up its lists, so PuzzlePrepare is for a
 * single run. While blocksRaycasts is off, the overlay's buttons are locked.
 */
#include "Scripts/LVLs/Turtle/Puzzle/Glasses/GlassesPuzzleTurtle.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(GlassesPuzzleTurtle);

namespace {

constexpr float kRingTurnSeconds = 0.3f;
constexpr Vec2 kRingSoundRange{0.8f, 1};
constexpr float kDeliverySeconds = 3;
constexpr Vec2 kDeliveryPull{0, 5};

}  // namespace

void GlassesPuzzleTurtle::Describe(Fields& fields) {
    FIELDS(gameGlassesT, gameTargetGlassesT, gameTurtleSA, turtleTrigger, turtleTriggerTargetPoint, puzzleTriggerGO);
    FIELDS(buttonsT, glassColorList, glassSpriteList, glassImageList, frameSpriteList, frameImageList, frameSRList,
           glassPrefabList, circlesArray, winCellTList, actionACArray);
    fields.Operation("Closed", [this] { Closed(); });
}

void GlassesPuzzleTurtle::Awake() {
    canvasGroup = node->GetInParents<CanvasGroup>();
    Overlay::Conceal(canvasGroup);
    for (int i = 0; i < buttonsT->ChildCount(); ++i) {
        // A button's place among the children decides which entry of circlesArray it turns, so the
        // two must be in the same order. The index is captured by value, as the loop is long over
        // when a click comes.
        buttonsT->Child(i)->Get<Button>()->onClick.Add(this, [this, i] { ActionCircle(i); });
    }
    PuzzlePrepare();
    dragonflyesSA = gameGlassesT->GetInChildren<Skeleton>();
    node->SetActive(false);
}

void GlassesPuzzleTurtle::PuzzlePrepare() {
    while (frameSpriteList.Count() > glassColorList.Count()) RemoveShape(Random::Range(0, frameSpriteList.Count()));
    // Decoys pair a colour with a shape by index, so shuffling the colours alone makes new pairs.
    Random::Shuffle(glassColorList);
    const int winColor = Random::Range(0, glassColorList.Count());

    for (int i = 0; i < frameImageList.Count(); ++i) {
        const int shape = Random::Range(0, frameSpriteList.Count());
        frameImageList[i]->sprite = frameSRList[i]->sprite = frameSpriteList[shape];
        const Ref<SpriteRenderer> glassSR = frameSRList[i]->node->Child(0)->Get<SpriteRenderer>();
        // Stays hidden on the garden glasses until Win shows it.
        glassSR->SetEnabled(false);
        glassSRList.push_back(glassSR);
        glassPrefabList[shape]->Clone(frameSRList[i]->node)->SetActive(true);

        const Ref<Image> glassImage = Random::Pick(glassImageList);
        glassImage->sprite = glassSR->sprite = glassSpriteList[shape];
        glassImage->color = glassSR->color = glassColorList[winColor];
        winGlassTList.push_back(glassImage->node);
        // A lens and a shape that have been dealt leave their lists, so no entry serves two
        // frames.
        glassImageList.Remove(glassImage);
        RemoveShape(shape);
    }
    // The winning colour goes before the decoys are dealt, which leaves its entry to the true
    // lenses.
    glassColorList.RemoveAt(winColor);
    DealDecoys();
}

void GlassesPuzzleTurtle::RemoveShape(int shape) {
    frameSpriteList.RemoveAt(shape);
    glassSpriteList.RemoveAt(shape);
    glassPrefabList.RemoveAt(shape);
}

void GlassesPuzzleTurtle::DealDecoys() {
    List<int> kinds;
    // Spreads the lenses left over evenly among the shapes left over: seven lenses and three
    // shapes give 0 1 2 0 1 2 0, which are then drawn in random order. A shape must remain if a
    // lens does, or the remainder would divide by zero.
    for (int i = 0; i < glassImageList.Count(); ++i) kinds.push_back(i % glassSpriteList.Count());
    for (const Ref<Image> decoy : glassImageList) {
        const int pick = Random::Range(0, kinds.Count());
        decoy->sprite = glassSpriteList[kinds[pick]];
        decoy->color = glassColorList[kinds[pick]];
        kinds.RemoveAt(pick);
    }
}

void GlassesPuzzleTurtle::ActivePuzzle() {
    Overlay::TakeInput();
    StartRoutine(C_ShowHide(true));
}

void GlassesPuzzleTurtle::Closed() {
    StartRoutine(C_Closed());
}

void GlassesPuzzleTurtle::ActionCircle(int circleIindex) {
    StartRoutine(C_ActionCircle(circleIindex));
}

Routine GlassesPuzzleTurtle::C_ActionCircle(int circleIindex) {
    const AudioClip clip = Random::Pick(actionACArray);
    const float volume = Random::Range(kRingSoundRange);
    PlaySound(clip, volume, Random::Range(kRingSoundRange));
    canvasGroup->blocksRaycasts = false;
    for (const Circle& circle : circlesArray[circleIindex].circleArray) {
        List<Ref<Node>> glasses;
        // The whole ring is read before anything moves, since Child(0) finds a cell's lens only
        // while no neighbour's lens has joined it.
        for (const Ref<Node> cellT : circle.cellTArray) glasses.push_back(cellT->Child(0));
        // The last lens comes to the front and the others advance by a cell: A B C D becomes D A B
        // C. A ring needs at least one cell for end() - 1 to exist.
        std::rotate(glasses.begin(), glasses.end() - 1, glasses.end());
        for (int i = 0; i < glasses.Count(); ++i) {
            glasses[i]->SetParent(circle.cellTArray[i]);
            StartRoutine(C_GlassMove(glasses[i]));
        }
    }
    co_await NextFrame();
    co_await Seconds(kRingTurnSeconds);
    // Unlocking comes before the check, because a win locks the overlay again through C_ShowHide,
    // and the other order could undo that.
    canvasGroup->blocksRaycasts = true;
    WinCheck();
}

Routine GlassesPuzzleTurtle::C_GlassMove(Ref<Node> glassT) {
    StartRoutine(C_Turn(glassT, 0, kRingTurnSeconds));
    co_await C_LocalMove(glassT, Vec2(0), kRingTurnSeconds);
}

void GlassesPuzzleTurtle::WinCheck() {
    for (int i = 0; i < winCellTList.Count(); ++i) {
        // The very lens dealt for this frame must be here; a matching colour or shape is not
        // enough.
        if (winCellTList[i]->Child(0) != winGlassTList[i]) return;
    }
    SolvedFlourish::Show(*node);
    Win();
}

void GlassesPuzzleTurtle::Win() {
    isWin = true;
    for (const Ref<SpriteRenderer> glassSR : glassSRList) glassSR->SetEnabled(true);
    puzzleTriggerGO->SetActive(false);
    StartRoutine(C_Win());
}

Routine GlassesPuzzleTurtle::C_Win() {
    co_await C_ShowHide(false);
    co_await dragonflyesSA->Play(0, "play");
    dragonflyesSA->Loop(0, "fly");

    const Vec2 start = gameGlassesT->Position(), end = gameTargetGlassesT->Position();
    // The pull bends the flight along y. A quadratic curve takes on half of it midway, so with the
    // target at rest a pull of 5 lifts the middle by 2.5.
    const Vec2 control = (start + end) / 2.0f + kDeliveryPull;
    co_await Tween(kDeliverySeconds, [&](float t) {
        gameGlassesT->SetPosition(
            QuadraticBezier(start, control, gameTargetGlassesT->Position(), Easing::InOutSine(t)));
    });
    gameGlassesT->SetPosition(end);
    gameGlassesT->SetParent(gameTargetGlassesT);

    dragonflyesSA->Play(0, "fly_out");
    co_await gameTurtleSA->Play(0, "glasses");
    gameTurtleSA->Loop(0, "glasses_loop");
    turtleTrigger->targetTransform = turtleTriggerTargetPoint;
    Overlay::ReturnInput();
}

// A plain function that hands a routine on, not a coroutine itself, so when hiding, the clicks are
// blocked at the call and not after the fade.
Routine GlassesPuzzleTurtle::C_ShowHide(bool isShow) {
    if (isShow) return Overlay::C_Show(canvasGroup);
    canvasGroup->blocksRaycasts = false;
    return C_AlphaChange(canvasGroup, 0, Overlay::kFadeSeconds);
}

Routine GlassesPuzzleTurtle::C_Closed() {
    co_await C_ShowHide(false);
    Overlay::ReturnInput();
}
