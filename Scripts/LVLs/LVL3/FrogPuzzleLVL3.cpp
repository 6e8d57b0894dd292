/*
 * Runs a catching game. PreparePuzzle clones the flies and ties each one's button to an index,
 * while Update leans the frog toward the cursor. A tap goes through CatchFly to CatchFlyAction,
 * which shoots the tongue out, draws the fly in and checks the count. The last catch starts Win,
 * which hides the overlay and opens the snail's collider; a tap on the background forfeits the
 * achievement.
 */
#include "Scripts/LVLs/LVL3/FrogPuzzleLVL3.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(FrogPuzzleLVL3);

namespace {
constexpr int kFlies = 7;
constexpr int kCommonFlies = 5;
constexpr glm::ivec2 kFlyX{-1500, 1500};
constexpr glm::ivec2 kFlyY{-500, 700};
constexpr float kEyeLean = 1.2f;
constexpr float kTongueSeconds = 0.2f;
constexpr float kStickSeconds = 0.2f;
constexpr Vec2 kTongueRest{0, -22};
constexpr float kFrogGoneAfter = 3;
}  // namespace

void FrogPuzzleLVL3::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(puzzleTriggerGO, tongueTargetT, frogSG, bodyT, eyeT, flyTPrefs, flysT, bgImage, swarmGO, frogSA,
           snailItemCollider, catchFlyACList);
}

void FrogPuzzleLVL3::PreparePuzzle() {
    achievementsManager = AchievementsManager::Instance;
    cursorT = playerCursor->node;
    bodyStartLPos = bodyT->LocalPosition();
    eyeStartLPos = eyeT->LocalPosition();
    // Indexes 0 to 4 clone the first prefab, and 5 and 6 the second, so flyTPrefs needs two
    // entries.
    for (int i = 0; i < kFlies; ++i) FlyPreppare(flyTPrefs[i < kCommonFlies ? 0 : 1], i);
    bgImage->node->Get<Button>()->onClick.Add(this, &FrogPuzzleLVL3::Missed);
    snailItemCollider->SetEnabled(false);
}

void FrogPuzzleLVL3::FlyPreppare(Ref<Node> flyTPref, int index) {
    const Ref<Node> fly = flyTPref->Clone(flysT);
    fly->GetInChildren<Button>()->onClick.Add(this, [this, index] { CatchFly(index); });
    const int x = Random::Range(kFlyX.x, kFlyX.y);
    const int y = Random::Range(kFlyY.x, kFlyY.y);
    fly->SetLocalPosition(Vec2(x, y));
    // Pushed in the order of the calls, so a fly's place in the list equals the index its button
    // captured.
    flyList.push_back({fly, fly->Get<FlyFrogPuzzleLVL3>()});
}

void FrogPuzzleLVL3::Update() {
    Lean(*bodyT, bodyStartLPos, lookForce);
    Lean(*eyeT, eyeStartLPos, lookForce * kEyeLean);
}

void FrogPuzzleLVL3::Lean(Node& part, Vec2 restPos, float force) const {
    // The cursor is placed in screen pixels, and the frog in canvas units.
    const Vec2 cursor = ScreenToLocal(*part.Parent(), cursorT->LocalPosition());
    // Measured from the rest position, not the current one, so the lean does not build up over
    // frames. Its length does not grow with the cursor's distance: with lookForce at 100, the body
    // moves 100 and the eye 120.
    part.SetLocalPosition(restPos + Normalized(cursor - restPos) * force);
}

void FrogPuzzleLVL3::CatchFly(int flyIndex) {
    PlaySound(catchFlyACList);
    StartRoutine(CatchFlyAction(flyIndex));
}

void FrogPuzzleLVL3::Missed() {
    isAchievements = false;
}

Routine FrogPuzzleLVL3::CatchFlyAction(int flyIndex) {
    // Holds off further taps until this catch is over, because all catches share one tongue.
    canvasGroup->interactable = false;
    ++catchCount;
    const Fly fly = flyList[flyIndex];
    // Stopped before its position is read below, so that the fly stays where the tongue is aimed.
    if (fly.flyFrogPuzzle) fly.flyFrogPuzzle->SetEnabled(false);
    frogSG->Play(1, "attack");

    const Vec2 start = tongueTargetT->Position();
    const Vec2 end = fly.transform->Position();
    tongueTargetT->SetAngle(AngleOf(end - start));
    co_await Tween(kTongueSeconds, [&](float t) { tongueTargetT->SetPosition(Lerp(start, end, t)); });
    fly.transform->SetParent(tongueTargetT);
    co_await Seconds(kStickSeconds);

    co_await Tween(kTongueSeconds, [&](float t) {
        tongueTargetT->SetPosition(Lerp(end, start, t));
        fly.transform->SetLocalScale(1 - t);
    });
    // The entry stays in flyList, so the indexes held by the other buttons remain right.
    fly.transform->Destroy();
    tongueTargetT->SetLocalPosition(kTongueRest);
    tongueTargetT->SetLocalAngle(0);

    if (catchCount >= kFlies) {
        if (isAchievements) achievementsManager->TakeAchievements(kAchievement);
        StartRoutine(Win());
    }
    canvasGroup->interactable = true;
}

Routine FrogPuzzleLVL3::Win() {
    SolvedFlourish::Show(*node);
    puzzleTriggerGO->SetActive(false);
    swarmGO->SetActive(false);
    co_await C_Hide();

    frogSA->Play(0, "jump");
    co_await Seconds(kFrogGoneAfter);

    snailItemCollider->SetEnabled(true);
    player->UnFreez();
    puzzleGO->SetActive(false);
}
