/*
 * Runs a timed gallery around a queue of parked targets. PreparePuzzle clones and shuffles them,
 * PrepareActivePuzzle parks them all and resets the display, and C_Game then launches the front of
 * the queue about once a second. A target comes back through RemoveTarget when it has crossed or
 * fallen, so it cannot be launched again while it is out. Hits reach the score through SetScore,
 * and SetCoin pays it at the end.
 */
#include "Scripts/LVLs/CaveInsideCity/ShootPuzzleCaveInsideCity.h"

COMPONENT(ShootPuzzleCaveInsideCity);

void ShootPuzzleCaveInsideCity::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(wavesT, duckPref, birdPref, sharkPref, shipPref, balloonPref, targetsT, waveRadius, scoreText, bestScoreText,
           timeText, curtainsSG, scoreT, bestScoreT, defTime, valueTextPrefab, rightAC, wrongAC, musicAC, musicTheme);
}

void ShootPuzzleCaveInsideCity::PreparePuzzle() {
    coins = CoinsCaveInsideCity::Instance;
    scoreDefY = scoreT->LocalPosition().y;
    bestScoreDefY = bestScoreT->LocalPosition().y;
    for (const Node* row : wavesT->Children()) {
        targetsWaveTList.push_back(row->Child(0));
        waveImageTList.push_back(row->Child(1));
    }
    CreateTarget(duckPref, 5);
    CreateTarget(birdPref, 1);
    CreateTarget(sharkPref, 1);
    CreateTarget(shipPref, 2);
    CreateTarget(balloonPref, 1);
    Random::Shuffle(targetList);
    // Parking under this inactive node is what hides a target; moving it to a row shows it.
    targetsT->SetActive(false);
}

void ShootPuzzleCaveInsideCity::CreateTarget(Ref<Node> pref, int count) {
    for (int i = 0; i < count; ++i) targetList.push_back(pref->Clone(targetsT)->Get<Target>());
}

void ShootPuzzleCaveInsideCity::PrepareActivePuzzle() {
    soundManager->PlayMusic(musicAC);
    isPlaying = true;
    score = 0;
    scoreText->text = "0";
    SetTime(defTime);
    // Emptied before the loop below parks every target, or those still waiting would be queued
    // twice. That loop also fetches any left on a row.
    inactiveTargetList.clear();
    scoreT->SetLocalPosition({0, scoreDefY});
    bestScoreT->SetLocalPosition({0, bestScoreDefY});
    curtainsSG->Play(0, "idle");
    for (const Ref<Target>& target : targetList) RemoveTarget(target);
    StartRoutine(C_Wave());
}

void ShootPuzzleCaveInsideCity::PlayPuzzle() {
    StartRoutine(C_Game());
}

void ShootPuzzleCaveInsideCity::PrepareClosePuzzle() {
    soundManager->PlayMusic(musicTheme->audioClip);
}

void ShootPuzzleCaveInsideCity::SetScore(int value) {
    soundManager->PlaySound(value > 0 ? rightAC : wrongAC);
    // The sound follows the hit's own value, but the total is floored: 5 points and a hit of -10
    // leave 0.
    score = std::max(0, score + value);
    scoreText->text = std::to_string(score);
    if (score <= bestScore) return;
    bestScore = score;
    bestScoreText->text = scoreText->text;
}

void ShootPuzzleCaveInsideCity::SetTime(float seconds) {
    time = seconds;
    timeText->text = Concat(time);
}

// The game is over: what it scored is paid into the purse as coins.
void ShootPuzzleCaveInsideCity::SetCoin() {
    coins->SetCoins(Score());
    isPlaying = false;
}

void ShootPuzzleCaveInsideCity::RemoveTarget(Ref<Target> target) {
    inactiveTargetList.push_back(target);
    target->node->SetParent(targetsT, Keep::Local);
}

void ShootPuzzleCaveInsideCity::LaunchNext() {
    constexpr int kRightwardRow = 1;
    // With all targets out, this second passes without a launch.
    if (inactiveTargetList.empty()) return;
    const Ref<Target> target = inactiveTargetList.front();
    const int row = Random::Range(0, targetsWaveTList.Count());
    target->node->SetParent(targetsWaveTList[row], Keep::Local);
    // Row 1 runs against the others: its targets get -1 and cross to the right.
    target->Move(row == kRightwardRow ? -1 : 1);
    inactiveTargetList.erase(inactiveTargetList.begin());
}

Routine ShootPuzzleCaveInsideCity::C_Wave() {
    constexpr float kTurnSeconds = 3;
    for (float t = 0;;) {
        t += Time::Delta() / kTurnSeconds;
        // Subtracting keeps the overshoot, so 1.02 goes on from 0.02 without a jerk. Each row is a
        // quarter turn ahead of the one before it.
        if (t > 1) t -= 1;
        for (int i = 0; i < waveImageTList.Count(); ++i)
            waveImageTList[i]->SetLocalPosition(waveRadius * Heading(360 * Clamp01(t) + 90 * i));
        co_await NextFrame();
    }
}

Routine ShootPuzzleCaveInsideCity::C_Game() {
    const Vec2 scoreEnd{0, 200}, bestScoreEnd{0, -100};
    co_await curtainsSG->Play(0, "open");
    while (time > 0) {
        co_await Seconds(1);
        SetTime(time - 1);
        // The clock drops first, so with 30 seconds there are thirty tries at a launch, the last
        // as the display reaches 0.
        LaunchNext();
        co_await NextFrame();
    }
    co_await curtainsSG->Play(0, "close");
    // Not awaited, so that both texts move together; the payment waits for the other move, which
    // is equally long.
    StartRoutine(C_LocalMove(bestScoreT, bestScoreEnd, 1, SmoothStep));
    co_await C_LocalMove(scoreT, scoreEnd, 1, SmoothStep);
    SetCoin();
}
