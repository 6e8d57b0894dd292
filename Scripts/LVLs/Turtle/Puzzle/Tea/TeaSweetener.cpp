// The last step of a cup: honey, jam or caramel up to the brim.
#include "Scripts/LVLs/Turtle/Puzzle/Tea/TeaPuzzleTurtle.h"

namespace {

// At a `timeStep` of 0.1 a drop raises the cup by 0.1 / 15, so 150 drops would fill it from empty.
constexpr float kSweetFillSeconds = 15;
constexpr float kSweetGravity = 0.2f;
constexpr Vec2 kSweetSpread{0.5f, 1};
constexpr Vec2 kLidAside{-700, 0};
constexpr Vec2 kLidPull{0, 700};
constexpr float kSweetSettleSeconds = 1;

}  // namespace

void TeaPuzzleTurtle::HoneyPotAction(const Liquid& liquid) {
    // The first tap raises both flags and opens the pot; the second lowers `isThirdItemAction`
    // alone, and `isSweetening` holds until the verdict. A third tap in that time would start
    // another stop, which is why the pot takes no taps while it opens or closes.
    isThirdItemAction = !isSweetening;
    if (std::exchange(isSweetening, true)) {
        StartRoutine(C_HoneyPotStopAction(honeyPotItem));
    } else {
        StartRoutine(C_HoneyPotAction(liquid));
    }
}

void TeaPuzzleTurtle::CaramelAction() {
    // The bottle is upright, and can be tapped, before its last drops have landed and while they win the cup.
    if (isWin || (isSweetening && !isThirdItemAction)) return;
    isThirdItemAction = !isSweetening;
    if (std::exchange(isSweetening, true)) {
        StartRoutine(C_ItemWithTopStopAction(caramelItem));
    } else {
        StartRoutine(C_CaramelAction());
    }
}

void TeaPuzzleTurtle::JudgeSweetener(const Item& item) {
    isThirdItemAction = false;
    isSweetening = false;
    // With a target of 700, a level of 670 is enough, and there is no upper limit. A cup that
    // falls short keeps its contents, and as both flags are down, the next tap pours on top of
    // them.
    if (Level() >= target - kTolerance) StartRoutine(C_WinPuzzle(item));
}

Routine TeaPuzzleTurtle::C_HoneyPotAction(Liquid liquid) {
    co_await C_HoneyPotStartAction(honeyPotItem);
    co_await C_StartHoneyFall(liquid);
    // The flag is still up if the cup filled before a second tap. Otherwise that tap has already
    // started the stop, and another one here would judge the cup twice.
    if (isThirdItemAction) co_await C_HoneyPotStopAction(honeyPotItem);
}

Routine TeaPuzzleTurtle::C_HoneyPotStartAction(Item item) {
    item.canvasGroup->blocksRaycasts = false;
    co_await C_Tilt(item, 0, item.endAngle);
    co_await C_LocalCurvedMove(item.topT, kLidAside, kLidPull, kItemSeconds);
    item.canvasGroup->blocksRaycasts = true;
}

Routine TeaPuzzleTurtle::C_HoneyPotStopAction(Item item) {
    item.canvasGroup->blocksRaycasts = false;
    co_await C_LocalCurvedMove(item.topT, Vec2(0), kLidPull, kItemSeconds);
    co_await C_Tilt(item, item.endAngle, 0);
    co_await Seconds(kSweetSettleSeconds);
    item.canvasGroup->blocksRaycasts = true;
    JudgeSweetener(item);
}

Routine TeaPuzzleTurtle::C_CaramelAction() {
    co_await C_ItemWithTopStartAction(caramelItem);
    co_await C_StartHoneyFall(caramelLiquid);
    if (isThirdItemAction) co_await C_ItemWithTopStopAction(caramelItem);
    // The verdict waits for the end of the fall, whether a tap or a full cup ended it, so the tap
    // that stops the bottle does not judge.
    JudgeSweetener(caramelItem);
}

Routine TeaPuzzleTurtle::C_StartHoneyFall(Liquid liquid) {
    co_await NextFrame();
    Sound(true, audioClipArray[kSweetLoop]);
    const Color currentLiquid = liquidImage->color;
    bool isLiquid = false;
    int endIndex = 0;
    for (int liquidIndex = 0; liquidTime < 1; liquidIndex = NextDrop(liquidIndex)) {
        if (isLiquid) {
            SetLiquidTime(liquidTime + liquid.timeStep / kSweetFillSeconds);
            const float sweetness = InverseLerp(startLiquidThirdItemPosY, kFullLevel, Level());
            liquidImage->color = Lerp(currentLiquid, liquid.waterColor, sweetness);
            // `endIndex` counts the drops still falling, 30 at most. After a stop the level rises
            // once for each of them: ten drops poured before the level began to answer still raise
            // it ten times.
            if (!isThirdItemAction && --endIndex <= 0) break;
        } else {
            isLiquid = liquidIndex >= kSweetDropsInFlight;
        }
        if (isThirdItemAction) {
            // The pool is shared with the tea, whose fade could otherwise go on changing the alpha
            // of a drop that is used again.
            if (liquidAlphaCoroutineArray[liquidIndex]) liquidAlphaCoroutineArray[liquidIndex]->Stop();
            const Ref<Rigidbody> drop = liquidRBArray[liquidIndex];
            const Vec2 scatter{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
            drop->node->SetActive(false);
            drop->node->SetPosition(thirdItemSpawnerT->Position() + scatter * kSweetSpread);
            drop->node->SetLocalScale(Random::Range(liquid.minScale, liquid.maxScale));
            drop->gravityScale = kSweetGravity;
            liquidImageArray[liquidIndex]->color = liquid.color;
            co_await NextFrame();
            drop->node->SetActive(true);
            drop->velocity = Vec2(0);
            StartRoutine(C_LiquidAlpha(liquidIndex));
            endIndex = std::min(endIndex + 1, kSweetDropsInFlight);
        }
        co_await Seconds(liquid.timeStep);
    }
    Sound(false, audioClipArray[kSweetLoop]);
}
