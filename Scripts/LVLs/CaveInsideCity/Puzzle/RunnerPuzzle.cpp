/*
 * Runs an arcade game on a single button, while subclasses supply the runner's own movement. A
 * press starts C_Game, which each frame adds score, raises the speed, scrolls the sections,
 * updates the runner and then looks for a hit. GameOver shows the result and pays the score as
 * coins. PreparePuzzle has to come before PrepareActivePuzzle, which deals out the sections that
 * it collected.
 */
#include "Scripts/LVLs/CaveInsideCity/Puzzle/RunnerPuzzle.h"

void RunnerPuzzle::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(scoreText, endScoreText, endBestScoreText, defSpeed, sectionsT, offset, button, layerMask, scoreScreenSG,
           jumpAC, failAC, musicAC, musicTheme);
}

void RunnerPuzzle::PreparePuzzle() {
    coins = CoinsCaveInsideCity::Instance;
    endScreenCG = scoreScreenSG->node->GetInChildren<CanvasGroup>();
    button->onClick.Add(this, &RunnerPuzzle::ClickButton);
    PrepareRunner();

    // Starts at 1 because the pattern itself serves as section 0; with an offset of 1360 the
    // clones stand at 1360 and 2720.
    for (int i = 1; i < kSections; ++i) {
        sectionsT->Child(0)->Clone(sectionsT)->SetLocalPosition(forward * static_cast<float>(i * offset));
    }
    sectionList = sectionsT->GetOnEachChild<RunnerSection>();
}

void RunnerPuzzle::PrepareActivePuzzle() {
    soundManager->PlayMusic(musicAC);
    isReady = true;
    gameCoroutine.Stop();
    jumpCoroutine.Stop();
    score = 0;
    speed = defSpeed;
    scoreText->text = "0";
    endScreenCG->alpha = 0;
    scoreScreenSG->Play(0, "idle");

    for (int i = 0; i < kSections; ++i) {
        sectionList[i]->node->SetLocalPosition(forward * static_cast<float>(i * offset));
        i == 0 ? sectionList[i]->PrepareFirstSection() : sectionList[i]->PrepareSection();
    }
    ResetRunner();
}

void RunnerPuzzle::PrepareClosePuzzle() {
    soundManager->PlayMusic(musicTheme->audioClip);
}

void RunnerPuzzle::ClickButton() {
    // A press during a jump is swallowed here, so it neither restarts nor closes anything. Once a
    // run is over, both the handle and isReady are false, which leaves only closing.
    if (gameCoroutine) {
        if (!jumpCoroutine) Jump();
    } else if (isReady) {
        isReady = false;
        gameCoroutine = StartRoutine(C_Game());
    } else {
        Close();
    }
}

Routine RunnerPuzzle::C_Game() {
    StartRunner();
    while (true) {
        score += Time::Delta() * scorePerSecond;
        scoreText->text = std::to_string(static_cast<int>(score));
        speed += Time::Delta() * kAcceleration;
        Scroll();
        UpdateRunner();
        if (!Physics::OverlapCircleAll(Runner()->Position(), kRunnerRadius, layerMask).empty()) break;
        co_await NextFrame();
    }
    GameOver();
}

void RunnerPuzzle::Scroll() {
    const float loopLength = static_cast<float>(kSections * offset);
    for (RunnerSection* section : sectionList) {
        const float place = glm::dot(section->node->LocalPosition(), forward) - speed * Time::Delta();
        // With three sections of 1360 the loop is 4080 long: one at -2050 is past -2040 and
        // returns at 2030. Adding the length, rather than setting a fixed place, keeps the gaps
        // even.
        const bool passed = place < -loopLength / 2;
        section->node->SetLocalPosition(forward * (passed ? place + loopLength : place));
        if (passed) section->PrepareSection();
    }
}

// It stops only the jump: a closing that is under way has to finish, or the hero would stay frozen.
void RunnerPuzzle::GameOver() {
    PlaySound(failAC);
    // Called from within C_Game, so the handle is emptied rather than stopped; ClickButton then
    // sees the run as over.
    gameCoroutine = {};
    jumpCoroutine.Stop();
    StopRunner();

    endScoreText->text = scoreText->text;
    if (score > static_cast<float>(bestScore)) {
        bestScore = static_cast<int>(score);
        endBestScoreText->text = std::to_string(bestScore);
    }
    StartRoutine(C_EndScreenA());
    coins->SetCoins(static_cast<int>(score));
}

Routine RunnerPuzzle::C_EndScreenA() {
    canvasGroup->blocksRaycasts = false;
    scoreScreenSG->Play(0, "show");
    co_await C_AlphaChange(endScreenCG, 1, kEndScreenSeconds);
    canvasGroup->blocksRaycasts = true;
}

Routine RunnerPuzzle::C_PacedTween(float seconds, std::function<void(float)> step) {
    for (float t = 0; t < 1;) {
        // The pace is read every frame because the speed grows during a jump: at twice the
        // starting speed, a one-second tween takes half a second.
        t += Time::Delta() * Pace() / seconds;
        step(std::min(t, 1.0f));
        co_await NextFrame();
    }
}
