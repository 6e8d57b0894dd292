/*
 * Opens and closes an overlay for making cups of tea, prepares each cup, and holds the routines
 * that its steps share for moving items, colouring the marker and fading the looped sound. Start
 * conceals the overlay, builds and binds everything, and switches the object off. ActivePuzzle
 * takes the input and opens it; a new cup goes through SetUpCup, while one left half made is found
 * as it was. phaseIndex goes up once when a new cup has been opened and once when a finished one
 * is closed, and the green tea ends the puzzle.
 */
#include "Scripts/LVLs/Turtle/Puzzle/Tea/TeaPuzzleTurtle.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(TeaPuzzleTurtle);

namespace {

constexpr float kHideDistance = 1000;
constexpr float kLayerHeight = 60;
constexpr int kFewestLayers = 2, kMostLayers = 5;
constexpr float kMarkerSeconds = 0.5f;
constexpr float kLoopFadeSeconds = 1;
constexpr float kAdmireSeconds = 1;

}  // namespace

void TeaPuzzleTurtle::Describe(Fields& fields) {
    FIELDS(liquidCameraGO, liquidCanvasGO, liquidImageGO, lineT, closeButton, puzzleTrggerGO,
           glassesPuzzleTriggerCollider2D);
    FIELDS(jarT, jarSpriteArray, teaSpawnerT, teasT, strawberryTeaSpriteArray, greenTeaSpriteArray);
    FIELDS(liquidRawImage, liquidColliderT, liquidImage, liquidPrefab, liquidPoolSize, dropLiquidCount,
           secondItemSpawnerT, thirdItemSpawnerT);
    FIELDS(teaPotT, blackTeaLiquid, greenTeaLiquid, jugT, milkLiquid, honeyPotT, honeyLiquid, jamSpriteArray, jamLiquid,
           caramelT, caramelLiquid);
    FIELDS(tableSA, frogSAList, frogBubbleSAList, audioClipArray, rightAC, wrongAC);
    fields.Operation("ClosePuzzle", [this] { ClosePuzzle(); });
}

void TeaPuzzleTurtle::Start() {
    canvasGroup = node->GetInParents<CanvasGroup>();
    Overlay::Conceal(canvasGroup);
    audioSource = node->Get<AudioSource>();
    GatherLeaves();
    BuildItems();
    BuildPool();
    liquidCollider = liquidColliderT->Get<Collider>();
    liquidImage->color = blackTeaLiquid.color;
    teaLiquid = blackTeaLiquid;
    sweetLiquid = honeyLiquid;
    BindButtons();
    LiquidSetActive(false);
    lineImage = lineT->Get<Image>();
    // Stays off until the green tea is finished, when C_ClosePuzzle enables it.
    glassesPuzzleTriggerCollider2D->SetEnabled(false);
    node->SetActive(false);
}

void TeaPuzzleTurtle::BuildItems() {
    const auto build = [](Ref<Node> itemT, Ref<Node> topT, float hideX, float endAngle, float topEndAngle) {
        const Ref<CanvasGroup> group = itemT->GetInParents<CanvasGroup>();
        Overlay::Conceal(group);
        // Where an item stands in the scene is where it will be shown; its hidden place lies hideX
        // to the side, so the sign chooses the side it comes from.
        const Vec2 showPos = itemT->LocalPosition();
        return Item{itemT, topT, group, showPos, showPos + Vec2(hideX, 0), endAngle, topEndAngle};
    };
    jarItem = build(jarT, jarT->Child(0), kHideDistance, 60, 25);
    caramelItem = build(caramelT, caramelT->Child(0), kHideDistance, 170, 120);
    // The pot and the jug have no top node, so they must be turned by C_Tilt and not by the
    // routines that also turn topT.
    teaPotItem = build(teaPotT, {}, -kHideDistance, -25, 0);
    jugItem = build(jugT, {}, -kHideDistance, -55, 0);
    honeyPotItem = build(honeyPotT, honeyPotT->Child(0), kHideDistance, 25, 0);
    jarImage = jarT->Get<Image>();
}

void TeaPuzzleTurtle::BindButtons() {
    // An item's stand also takes a tap where the item stood, which it has tipped away from over the cup.
    const auto bind = [this](const Ref<Node>& item, const std::function<void()>& action) {
        for (const Ref<Button> button : item->Parent()->GetAllInChildren<Button>()) button->onClick.Add(this, action);
    };
    bind(jarT, [this] { JarAction(); });
    // The liquid is read at the tap and not at the binding, so the green tea set by SetUpCup
    // reaches this button. The same goes for sweetLiquid below.
    bind(teaPotT, [this] { TeaPotAction(teaPotItem, teaLiquid); });
    bind(jugT, [this] { TeaPotAction(jugItem, milkLiquid); });
    bind(caramelT, [this] { CaramelAction(); });
    // Unlike the items above, the honey pot binds just the buttons beneath itself, not those of
    // its parent.
    for (const Ref<Button> button : honeyPotT->GetAllInChildren<Button>()) {
        button->onClick.Add(this, [this] { HoneyPotAction(sweetLiquid); });
    }
    closeButton->onClick.Add(this, [this] { ClosePuzzle(); });
}

void TeaPuzzleTurtle::ActivePuzzle() {
    // A new cup first waits for the frog's bubble to play, and a second call in that time would
    // take the input twice.
    if (openingCoroutine) return;
    Overlay::TakeInput();
    openingCoroutine = StartRoutine(C_ActivePuzzle());
}

void TeaPuzzleTurtle::ClosePuzzle() {
    // A win closes the overlay itself, and a second close would release the hero inside whatever he does next.
    if (canvasGroup->blocksRaycasts && !isSweetening && !isWin) StartRoutine(C_ClosePuzzle());
}

void TeaPuzzleTurtle::LiquidSetActive(bool isActive) {
    for (const Ref<Node> part : {liquidCameraGO, liquidCanvasGO, liquidImageGO}) part->SetActive(isActive);
}

void TeaPuzzleTurtle::SetUpCup() {
    const int cup = CurrentCup();
    target = Random::Range(kFewestLayers, kMostLayers + 1);
    // A layer counts for 60 units, so a target of 3 puts the marker at 180.
    lineT->SetLocalPosition({0, kLayerHeight * target});
    // Black tea uses what Start has set up. The lines below replace what the cup before has left
    // behind.
    if (cup == kBlackTea) return;

    if (cup == kMilkTea) {
        const List<Ref<Image>> images = honeyPotT->GetAllInChildren<Image>();
        // jamSpriteArray needs a sprite for each image under the pot, in the order in which they
        // are found.
        for (int i = 0; i < images.Count(); ++i) {
            images[i]->sprite = jamSpriteArray[i];
            images[i]->SetNativeSize();
        }
        sweetLiquid = jamLiquid;
    } else {
        teaLiquid = greenTeaLiquid;
    }
    const Liquid& liquid = cup == kMilkTea ? milkLiquid : greenTeaLiquid;
    // C_PrepareThirdItem switched it off at the end of the last cup's pouring.
    liquidCollider->SetEnabled(true);
    liquidImage->color = liquid.color;
    lineImage->color = kWhite;
    // Black tea has returned above and has no entry, so the array begins with the cup after it.
    jarImage->sprite = jarSpriteArray[cup - 1];
    TeaChange(cup == kMilkTea ? strawberryTeaSpriteArray : greenTeaSpriteArray);
    RestartTeas();
    RestartLiquid(liquid);
}

Routine TeaPuzzleTurtle::C_ActivePuzzle() {
    const bool isNewCup = IsNewCup();
    if (isNewCup) {
        SetUpCup();
        co_await frogBubbleSAList[CurrentCup()]->Play(0, "play");
    }
    co_await C_ShowHide(true);
    // Counting waits until C_ShowHide is done, because that asks IsNewCup again before it slides
    // the jar in, and an earlier count could change the answer.
    if (isNewCup) ++phaseIndex;
}

Routine TeaPuzzleTurtle::C_ShowHide(bool isShow) {
    if (!isShow) {
        canvasGroup->blocksRaycasts = false;
        co_await C_AlphaChange(canvasGroup, 0, Overlay::kFadeSeconds);
        co_return;
    }
    co_await Overlay::C_Show(canvasGroup);
    if (!IsNewCup()) co_return;
    co_await C_ShowItem(jarItem, true);
    jarItem.canvasGroup->blocksRaycasts = true;
}

Routine TeaPuzzleTurtle::C_ClosePuzzle() {
    co_await C_ShowHide(false);
    // Reads and clears the flag in one go, so a later plain close doesn't count as another win.
    if (std::exchange(isWin, false)) {
        // Must be read before phaseIndex goes up below, as the frog's animations belong to the cup
        // just finished.
        const int cup = CurrentCup();
        Log::Info(Concat("phaseIndex: ", ++phaseIndex));
        tableSA->Play(0, Concat("frog", cup + 1));
        co_await frogSAList[cup]->Play(0, "puzzle_ok");
        if (cup == kGreenTea) {
            glassesPuzzleTriggerCollider2D->SetEnabled(true);
            puzzleTrggerGO->SetActive(false);
            node->SetActive(false);
        }
    }
    Overlay::ReturnInput();
}

Routine TeaPuzzleTurtle::C_WinPuzzle(Item item) {
    // Set before the first wait, so that ClosePuzzle ignores the close button from now on and
    // C_ClosePuzzle knows that the cup was won.
    isWin = true;
    SolvedFlourish::Show(*node, false);
    item.canvasGroup->blocksRaycasts = false;
    co_await C_Verdict(true);
    co_await C_ShowItem(item, false);
    co_await Seconds(kAdmireSeconds);
    LiquidSetActive(false);
    StartRoutine(C_ClosePuzzle());
}

Routine TeaPuzzleTurtle::C_ShowItem(Item item, bool isShow) {
    const float startAlpha = item.canvasGroup->alpha;
    co_await Tween(kItemSeconds, [&](float t) {
        // The end is pinned to exactly 1, so that no rounding leaves the item beside its place.
        const float eased = t < 1 ? Easing::OutSine(t) : 1;
        // Hiding runs the same way backwards: at an eased value of 0.25 the item is still three
        // quarters of the way towards showPos. The alpha needs no such reversal, since isShow
        // already picks its end.
        item.transform->SetLocalPosition(Mix(item.hidePos, item.showPos, isShow ? eased : 1 - eased));
        item.canvasGroup->alpha = Mix(startAlpha, isShow ? 1.0f : 0.0f, eased);
    });
}

Routine TeaPuzzleTurtle::C_Tilt(Item item, float startAngle, float endAngle) {
    co_await Tween(kItemSeconds,
                   [&](float t) { item.transform->SetLocalAngle(Easing::GetInOutBack(startAngle, endAngle, t)); });
}

Routine TeaPuzzleTurtle::C_Verdict(bool isRight) {
    PlaySound(isRight ? rightAC : wrongAC);
    // The marker keeps this colour, so a caller that goes on with the cup has to turn it white
    // again.
    co_await C_LineColor(isRight ? kGreen : kRed);
}

Routine TeaPuzzleTurtle::C_LineColor(Color endColor) {
    return C_ColorChange(lineImage, endColor, kMarkerSeconds, Easing::InOutSine);
}

Routine TeaPuzzleTurtle::C_MoveLinePos(float endY) {
    return C_LocalMove(lineT, {0, endY}, kMarkerSeconds, SmoothStep);
}

void TeaPuzzleTurtle::Sound(bool isPlay, AudioClip audioClip) {
    audioSource->clip = audioClip;
    // A new request replaces the one under way, so starting a loop during a fade-out also cancels
    // the Stop that was to follow.
    RestartRoutine(soundCoroutine, C_Sound(isPlay));
}

Routine TeaPuzzleTurtle::C_Sound(bool isPlay) {
    // A loop still fading out is left playing and its volume climbs from where it is; a silent
    // source starts from 0.
    if (isPlay && !audioSource->IsPlaying()) {
        audioSource->volume = 0;
        audioSource->Play();
    }
    RestartRoutine(volumeChangeCoroutine, C_VolumeChange(audioSource, isPlay ? 1 : 0, kLoopFadeSeconds));
    if (isPlay) co_return;
    // Stop would cut the sound off, so it has to wait until the volume has reached 0.
    co_await volumeChangeCoroutine;
    audioSource->Stop();
}
