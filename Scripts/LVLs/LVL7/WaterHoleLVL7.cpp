/*
 * Plays the button press, then the jet, and lets the jet act on the robot according to state. A
 * patrolling robot can be missed; a hit stops the patrol and opens the ladder, and later jets
 * raise state and bring out the code. botRoutine holds whichever loop drives the robot, so it is
 * stopped before another animation takes over. The hero's release and the robot's reaction run
 * apart, so a new jet can land during the effects of the last.
 */
#include "Scripts/LVLs/LVL7/WaterHoleLVL7.h"

COMPONENT(WaterHoleLVL7);

namespace {
constexpr Vec2 kPatrolLeg{-24, 0};
constexpr float kLegSeconds = 10;
constexpr float kTurnPause = 0.2f;
constexpr float kButtonDownAfter = 0.7f;
constexpr float kJetLandsAfter = 1.7f;
constexpr Vec2 kBonusSlide{1.3f, 0};
constexpr float kBonusSeconds = 1;
}  // namespace

void WaterHoleLVL7::Describe(Fields& fields) {
    ActionObject::Describe(fields);
    FIELDS(quorinWaterHoleSA, botSA, botAS, ladderLVL7, bonusT, lenAnims, placeAnims, isRepaired, state);
}

void WaterHoleLVL7::Start() {
    ActionObject::Start();
    achievementsManager = AchievementsManager::Instance;
    botT = botSA->node;
    bonusButton = bonusT->GetInChildren<Button>();
    // Stays off until the robot's "bonus" animation has ended in C_Soak.
    bonusButton->interactable = false;
    botRoutine = StartRoutine(C_BotMove());
}

void WaterHoleLVL7::StartAction() {
    Engage(Direction::Right);
    StartRoutine(isRepaired ? C_Action() : C_BrokenAction());
}

Routine WaterHoleLVL7::C_PressButton() {
    playerSA->Play(1, "press_water_button");
    co_await Seconds(kButtonDownAfter);
}

Routine WaterHoleLVL7::C_BrokenAction() {
    co_await C_PressButton();
    co_await quorinWaterHoleSA->Play(0, "broken");
    co_await C_Gesture("nothing");
}

Routine WaterHoleLVL7::C_Action() {
    co_await C_PressButton();
    quorinWaterHoleSA->Play(0, "water").OnComplete(this, [this] { EndAction(); });
    co_await Seconds(kJetLandsAfter);
    if (state == kPatrolling) {
        ShootAtPatrol();
    } else {
        co_await C_Soak();
    }
}

void WaterHoleLVL7::ShootAtPatrol() {
    const float x = botT->Position().x;
    // The ends of the range miss: a robot at 4 is passed by, one at 4.1 is hit. A miss leaves the
    // patrol running and forfeits the achievement.
    if (x <= kJetLeft || x >= kJetRight) {
        isAchievements = false;
        return;
    }
    if (isAchievements) achievementsManager->TakeAchievements(kFirstShotAchievement);
    botAS->Stop();
    state = kStalled;
    ladderLVL7->available = true;
    botRoutine.Stop();
    botSA->Play(0, "off1");
}

Routine WaterHoleLVL7::C_Soak() {
    // The old value picks the reaction: 1 becomes 2 and plays "off2", 2 becomes 3 and plays "off3"
    // before the code.
    const int before = state++;
    if (before == kStalled) {
        const bool stopped = co_await botSA->Play(0, "off2");
        if (stopped) botSA->Loop(0, "off2_idle");
        co_return;
    }

    botRoutine.Stop();
    if (before == kBonusNext) {
        StartRoutine(C_ShowBonus());
        co_await botSA->Play(0, "bonus");
        bonusButton->interactable = true;
    } else {
        co_await botSA->Play(0, "off3");
    }
    // Another jet may have started a display in the meantime.
    RestartRoutine(botRoutine, C_Off3());
    if (state == kBonusNext && !bonusT->Active()) ++state;
}

Routine WaterHoleLVL7::C_BotMove() {
    botSA->Loop(0, "move");
    Vec2 start = botT->Position();
    Vec2 end = start + kPatrolLeg;
    while (true) {
        co_await Tween(kLegSeconds, [&](float t) { botT->SetPosition(Lerp(start, end, t)); });
        // The tween reads both ends by reference, so the swap sends the robot back over the same
        // 24 units.
        std::swap(start, end);
        co_await Seconds(kTurnPause);
        botT->SetLocalScale({-botT->LocalScale().x, 1});
        co_await Seconds(kTurnPause);
    }
}

Routine WaterHoleLVL7::C_Off3() {
    // Goes round 0, 1, 2, 0. With the code 4, 0, 2 it plays the digits 4, 0 and 2, each with its
    // place on track 1; the digit's animation sets the pace.
    for (int index = 0;; index = (index + 1) % kCodeLength) {
        botSA->Play(1, placeAnims[index]);
        co_await botSA->Play(0, lenAnims[winIndex[index]]);
    }
}

Routine WaterHoleLVL7::C_ShowBonus() {
    bonusT->SetActive(true);
    co_await C_LocalMove(bonusT, bonusT->LocalPosition() + kBonusSlide, kBonusSeconds);
}
