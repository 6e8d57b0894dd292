// The first step of a cup: layers of leaves from the jar.
#include "Scripts/LVLs/Turtle/Puzzle/Tea/TeaPuzzleTurtle.h"

namespace {

constexpr int kLayers = 10;
constexpr Vec2 kLeafInterval{0.1f, 0.3f};
/// How much faster the rest of a layer falls once the jar has been asked to stop.
constexpr float kHurry = 3;
constexpr float kLeafFallSeconds = 2;
constexpr Vec2 kLeafPull{-400, 0};
constexpr int kLowestLevel = 450, kHighestLevel = 599;

}  // namespace

void TeaPuzzleTurtle::GatherLeaves() {
    teasCG = teasT->Get<CanvasGroup>();
    teaTArray = teasT->Children();
    teaImageArray = teasT->GetOnEachChild<Image>();
    // The places laid out in the scene are where the leaves land, so they must be read before
    // RestartTeas gathers all leaves at the spawner.
    for (const Ref<Node> teaT : teaTArray) teaPosArray.push_back(teaT->LocalPosition());
    RestartTeas();
}

void TeaPuzzleTurtle::RestartTeas() {
    teaLayerIndex = 0;
    for (const Ref<Node> teaT : teaTArray) {
        teaT->SetLocalPosition(teaSpawnerT->LocalPosition());
        teaT->SetActive(false);
    }
}

void TeaPuzzleTurtle::TeaChange(const List<Sprite>& spriteArray) {
    // Sprites repeat when there are fewer of them than leaves: with three sprites, leaf 4 gets
    // sprite 1. The list must not be empty.
    for (int i = 0; i < teaImageArray.Count(); ++i) teaImageArray[i]->sprite = spriteArray[i % spriteArray.Count()];
}

void TeaPuzzleTurtle::JarAction() {
    // A tap on a running jar just clears the flag, which C_StartTeaFall reads to hurry the current
    // layer and stop after it. Testing the handle as well keeps a further tap from starting a
    // second routine in the meantime.
    if (firstItemActionCoroutine || isFirstItemAction) {
        isFirstItemAction = false;
    } else {
        firstItemActionCoroutine = StartRoutine(C_JarAction());
    }
}

Routine TeaPuzzleTurtle::C_JarAction() {
    isFirstItemAction = true;
    co_await C_ItemWithTopStartAction(jarItem);
    co_await C_StartTeaFall();
    co_await C_ItemWithTopStopAction(jarItem);
    isFirstItemAction = false;
    // Too few layers do nothing here: with a target of 3, two layers stay in place and the next
    // tap goes on with the third.
    if (teaLayerIndex == target)
        StartRoutine(C_PrepareSecondItem());
    else if (teaLayerIndex > target)
        StartRoutine(C_RestartJar());
}

Routine TeaPuzzleTurtle::C_ItemWithTopStartAction(Item item) {
    item.canvasGroup->blocksRaycasts = false;
    co_await LateTween(kItemSeconds, [&](float t) {
        item.transform->SetLocalAngle(Easing::GetInOutBack(0.0f, item.endAngle, t));
        item.topT->SetLocalAngle(Easing::GetOutBack(0.0f, -item.topEndAngle, t));
    });
    // Taps must work again while the leaves fall, as the tap that stops them goes to this same
    // item.
    item.canvasGroup->blocksRaycasts = true;
}

Routine TeaPuzzleTurtle::C_ItemWithTopStopAction(Item item) {
    item.canvasGroup->blocksRaycasts = false;
    co_await LateTween(kItemSeconds, [&](float t) {
        const float left = t < 1 ? Easing::GetInBack(1.0f, 0.0f, t) : 0;
        item.transform->SetLocalAngle(item.endAngle * left);
        item.topT->SetLocalAngle(-item.topEndAngle * left);
    });
    item.canvasGroup->blocksRaycasts = true;
}

Routine TeaPuzzleTurtle::C_StartTeaFall() {
    Sound(true, audioClipArray[kLeavesLoop]);
    while (teaLayerIndex < kLayers) {
        List<int> freeLeaves;
        // Layer 2 takes the leaves from 2 * kLeavesPerLayer on, so teasT needs kLayers *
        // kLeavesPerLayer children, sorted by layer.
        for (int slot = 0; slot < kLeavesPerLayer; ++slot) freeLeaves.push_back(teaLayerIndex * kLeavesPerLayer + slot);
        while (!freeLeaves.empty()) {
            const int leaf = Random::Pick(freeLeaves);
            freeLeaves.Remove(leaf);
            teaTArray[leaf]->SetActive(true);
            StartRoutine(C_TeaFall(teaTArray[leaf], teaPosArray[leaf]));
            // The flag is read afresh for each leaf, so a tap in the middle of a layer cuts the
            // waits still to come to a third.
            co_await Seconds(Random::Range(kLeafInterval) / (isFirstItemAction ? 1 : kHurry));
        }
        ++teaLayerIndex;
        // Stopping waits for the end of a layer, so the count is whole when it is compared with
        // target. Left alone, the jar goes on to ten layers, above the highest target of five.
        if (!isFirstItemAction) break;
    }
    Sound(false, audioClipArray[kLeavesLoop]);
}

Routine TeaPuzzleTurtle::C_TeaFall(Ref<Node> teaT, Vec2 endPos) {
    const Arc way{teaT->LocalPosition(), endPos, kLeafPull};
    const float endAngle = teaT->Angle();
    const int spin = Random::Range(-360, 360);
    // A spin of 90 with a factor of 3 starts the leaf 270 degrees off, and it turns into its own
    // angle as it lands.
    const float startAngle = endAngle + spin * Random::Range(2, 5);
    co_await Tween(kLeafFallSeconds, [&](float t) {
        teaT->SetLocalPosition(way.At(t < 1 ? Easing::InSine(t) : 1));
        teaT->SetAngle(Mix(startAngle, endAngle, t));
    });
}

Routine TeaPuzzleTurtle::C_RestartJar() {
    jarItem.canvasGroup->blocksRaycasts = false;
    co_await C_Verdict(false);
    co_await C_AlphaChange(teasCG, 0, kEmptyingSeconds);
    RestartTeas();
    co_await NextFrame();
    // The leaves are switched off by now, so the group can become opaque without showing them
    // again.
    teasCG->alpha = 1;
    co_await C_LineColor(kWhite);
    jarItem.canvasGroup->blocksRaycasts = true;
}

Routine TeaPuzzleTurtle::C_PrepareSecondItem() {
    jarItem.canvasGroup->blocksRaycasts = false;
    co_await C_Verdict(true);
    co_await C_ShowItem(jarItem, false);
    co_await C_LineColor(kWhite);
    // From here on target is a height to compare with Level(), no longer a number of layers.
    target = Random::Range(kLowestLevel, kHighestLevel + 1);
    co_await C_MoveLinePos(target - kMarkerOffset);
    co_await C_ShowItem(SecondItem(), true);
    SecondItem().canvasGroup->blocksRaycasts = true;
    LiquidSetActive(true);
}
