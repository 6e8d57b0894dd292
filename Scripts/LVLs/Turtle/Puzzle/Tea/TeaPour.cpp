// The second step of a cup: tea or milk up to the marker, in drops from a pool.
#include "Scripts/LVLs/Turtle/Puzzle/Tea/TeaPuzzleTurtle.h"

namespace {

/// The seconds of pouring that fill the cup.
constexpr float kTeaFillSeconds = 10;
constexpr Vec2 kSpoutVelocity{3, 0};
/// A drop stays this long, and fades for as long again.
constexpr float kDropSeconds = 3;
constexpr float kQuickDropFade = 0.2f;
constexpr float kTeaSettleSeconds = 1;
constexpr float kPauseBeforePraise = 0.5f;
constexpr float kSteepSeconds = 2;

}  // namespace

void TeaPuzzleTurtle::BuildPool() {
    liquidAlphaCoroutineArray.resize(liquidPoolSize);
    for (int i = 0; i < liquidPoolSize; ++i) {
        // The drops are made up front and reused, so pouring creates no new objects.
        const Ref<Node> drop = liquidPrefab->Clone(secondItemSpawnerT);
        drop->SetLocalScale(Random::Range(blackTeaLiquid.minScale, blackTeaLiquid.maxScale));
        liquidRBArray.push_back(drop->Get<Rigidbody>());
        liquidImageArray.push_back(drop->GetInChildren<Image>());
        liquidImageArray.back()->color = blackTeaLiquid.color;
        drop->SetActive(false);
    }
}

void TeaPuzzleTurtle::SetLiquidTime(float value) {
    liquidTime = value;
    // The collider rises with the filling: a value of 0.5 puts it at half of kFullLevel. The last
    // step may take liquidTime a little past 1, hence the clamp.
    liquidColliderT->SetLocalPosition({0, Clamp01(value) * kFullLevel});
}

int TeaPuzzleTurtle::NextDrop(int liquidIndex) const {
    // Goes through the whole pool once, then wraps to dropLiquidCount instead of 0: a pool of 50
    // with a count of 10 runs from 0 to 49, then from 10 to 49 again. The count must be below the
    // pool size, as the result is used as an index.
    return liquidIndex + 1 < liquidPoolSize ? liquidIndex + 1 : dropLiquidCount;
}

void TeaPuzzleTurtle::RestartLiquid(const Liquid& liquid) {
    SetLiquidTime(0);
    liquidRawImage->color = kWhite;
    for (int i = 0; i < liquidPoolSize; ++i) {
        liquidRBArray[i]->node->SetActive(false);
        if (!liquidAlphaCoroutineArray[i]) continue;
        // Stopping a fade cuts it off before it can restore its colour and switch the drop off, so
        // this loop does both.
        liquidAlphaCoroutineArray[i]->Stop();
        liquidImageArray[i]->color = liquid.color;
    }
}

void TeaPuzzleTurtle::TeaPotAction(const Item& item, const Liquid& liquid) {
    // At rest a tap turns the flag on and the pouring starts. During the pouring it turns the flag
    // off, which C_StartWaterFall notices at its next step. The handle covers just the tilting, as
    // the pouring runs in a routine of its own.
    isSecondItemAction = !secondItemActionCoroutine && !isSecondItemAction;
    if (isSecondItemAction) {
        secondItemActionCoroutine = StartRoutine(C_TeaPotAction(item, liquid));
    } else {
        StartRoutine(C_TeaPotStopAction(item, liquid));
    }
}

Routine TeaPuzzleTurtle::C_TeaPotAction(Item item, Liquid liquid) {
    item.canvasGroup->blocksRaycasts = false;
    co_await C_Tilt(item, 0, item.endAngle);
    co_await NextFrame();
    StartRoutine(C_StartWaterFall(item, liquid));
    item.canvasGroup->blocksRaycasts = true;
}

Routine TeaPuzzleTurtle::C_StartWaterFall(Item item, Liquid liquid) {
    co_await NextFrame();
    Sound(true, audioClipArray[kTeaLoop]);
    bool isLiquid = false;
    // Counts the drops still on their way, up to kTeaDropsInFlight. After a stop each step takes
    // one off and still raises the level, so with a cap of 5 the level would rise five more times
    // after the tap.
    int endIndex = 0;
    for (int liquidIndex = 0;; liquidIndex = NextDrop(liquidIndex)) {
        if (liquidTime >= 1) {
            // A full cup tips the pot back by itself, unless a tap has already cleared the flag
            // and started that, which would run the tilt twice.
            if (isSecondItemAction) StartRoutine(C_TeaPotStopAction(item, liquid));
            break;
        }
        if (isLiquid) {
            // A step of 0.05 seconds adds 0.005, so 200 of them would fill the cup. The black
            // tea's step serves every liquid, here and in the wait below.
            SetLiquidTime(liquidTime + blackTeaLiquid.timeStep / kTeaFillSeconds);
            if (!isSecondItemAction && --endIndex <= 0) break;
        } else {
            // The level waits for the first drops to arrive. The index keeps counting after a
            // stop, so even a short pour of a few drops gets its rise. The pool must be larger
            // than kTeaDropsInFlight for this to come true.
            isLiquid = liquidIndex >= kTeaDropsInFlight;
        }
        if (isSecondItemAction) {
            const Ref<Rigidbody> drop = liquidRBArray[liquidIndex];
            // A reused drop may still be active. Switching it off now and on a frame later sends
            // its components through OnEnable again, where a TeaDropTurtle resets its age and its
            // body.
            drop->node->SetActive(false);
            drop->node->SetLocalPosition({Random::Range(0.0f, 1.0f), Random::Range(-1.0f, 1.0f)});
            drop->gravityScale = 1;
            co_await NextFrame();
            drop->node->SetActive(true);
            drop->velocity = kSpoutVelocity;
            liquidAlphaCoroutineArray[liquidIndex] = StartRoutine(C_LiquidAlpha(liquidIndex));
            endIndex = std::min(endIndex + 1, kTeaDropsInFlight);
        }
        co_await Seconds(blackTeaLiquid.timeStep);
    }
    Sound(false, audioClipArray[kTeaLoop]);
}

Routine TeaPuzzleTurtle::C_LiquidAlpha(int liquidIndex) {
    const Ref<Image> image = liquidImageArray[liquidIndex];
    // A drop may be reused in the middle of an older fade, which must not leave it faint for good.
    const Color color = image->color.WithAlpha(1);
    // Despite its name, a smaller liquidAlphaSpeed means a faster fade: 0.2 turns 3 seconds into
    // 0.6. It is read at each step, so a change also reaches the drops already out.
    const auto step = [this] { return Time::Delta() / (kDropSeconds * liquidAlphaSpeed); };
    for (float t = step(); t < 1; t += step()) co_await NextFrame();
    for (float t = step(); t < 1; t += step()) {
        image->color = color.WithAlpha(1 - Clamp01(Easing::InSine(t)));
        co_await NextFrame();
    }
    image->color = color;
    liquidRBArray[liquidIndex]->node->SetActive(false);
}

Routine TeaPuzzleTurtle::C_TeaPotStopAction(Item item, Liquid liquid) {
    item.canvasGroup->blocksRaycasts = false;
    co_await C_Tilt(item, item.endAngle, 0);
    co_await Seconds(kTeaSettleSeconds);
    isSecondItemAction = false;
    item.canvasGroup->blocksRaycasts = true;
    // The level is judged after the settling wait, as drops in the air still raise it. Too much
    // empties the cup, and too little changes nothing, so the next tap can pour more.
    if (Level() > target + kTolerance)
        StartRoutine(C_RestartTeaPot(item.canvasGroup, liquid));
    else if (Level() >= target - kTolerance)
        StartRoutine(C_PrepareThirdItem(item.canvasGroup));
}

Routine TeaPuzzleTurtle::C_RestartTeaPot(Ref<CanvasGroup> itemCG, Liquid liquid) {
    itemCG->blocksRaycasts = false;
    co_await C_Verdict(false);
    co_await C_AlphaChange(liquidRawImage, 0, kEmptyingSeconds);
    // Must follow the fade, since it drops the level to 0 and makes the picture opaque at once.
    RestartLiquid(liquid);
    co_await C_LineColor(kWhite);
    itemCG->blocksRaycasts = true;
}

Routine TeaPuzzleTurtle::C_PrepareThirdItem(Ref<CanvasGroup> itemCG) {
    itemCG->blocksRaycasts = false;
    liquidAlphaSpeed = kQuickDropFade;
    co_await Seconds(kPauseBeforePraise);
    co_await C_Verdict(true);
    liquidCollider->SetEnabled(false);
    // Not awaited, so the brew changes colour while the pot slides out.
    StartRoutine(C_TeaColor((CurrentCup() == kMilkTea ? milkLiquid : teaLiquid).waterColor));
    co_await C_ShowItem(SecondItem(), false);
    target = kFullLevel;
    co_await C_LineColor(kWhite);
    co_await C_MoveLinePos(target - kMarkerOffset);
    liquidAlphaSpeed = 1;
    startLiquidThirdItemPosY = Level();
    // Black and milk tea share this pot; SetUpCup gives it the jam's sprites and liquid for milk
    // tea.
    const Item& thirdItem = CurrentCup() == kGreenTea ? caramelItem : honeyPotItem;
    co_await C_ShowItem(thirdItem, true);
    thirdItem.canvasGroup->blocksRaycasts = true;
}

Routine TeaPuzzleTurtle::C_TeaColor(Color endColor) {
    return C_ColorChange(liquidImage, endColor, kSteepSeconds, Easing::InOutSine);
}
