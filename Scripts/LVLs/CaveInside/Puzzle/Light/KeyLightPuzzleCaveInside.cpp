/*
 * Lets the player draw a pattern of points on a light box's dial and checks it against the one
 * dealt. A drag stretches the current segment, a drop near a fresh point fixes it and moves
 * lineIndex on, and the drop that completes the last segment compares the two orders.
 * PuzzlePrepare must come before any drag, since it fills the segments that a drag indexes. The
 * canvas group's blocksRaycasts is the gate between player and animation: while it is down, Close
 * and new drags are refused, and the routines raise it again when the state is whole.
 */
#include "Scripts/LVLs/CaveInside/Puzzle/Light/KeyLightPuzzleCaveInside.h"
#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(KeyLightPuzzleCaveInside);

void KeyLightPuzzleCaveInside::Segment::SetActive(bool on) const {
    line->node->SetActive(on);
    gameLine->node->SetActive(on);
}

void KeyLightPuzzleCaveInside::Describe(Fields& fields) {
    FIELDS(closeButton, defColor, winColor, wrongColor, pointsT, linesT, gamePointsT, gameLinesT, triggerGO, light,
           activationGOList, deactivationGOList, activationSAList, lineAC, winAC, wrongAC, Optional(bonus));
}

void KeyLightPuzzleCaveInside::Awake() {
    // Gathered here and not in Start, because the board calls PuzzlePrepare from its own Start,
    // and that indexes both lists.
    pointsTList = pointsT->Children();
    gamePointsTList = gamePointsT->Children();
}

void KeyLightPuzzleCaveInside::Start() {
    player = Player::Instance;
    canvasGroup = node->GetInParents<CanvasGroup>();
    audioSource = node->Get<AudioSource>();
    // Remembered so that C_Win can hand the hero back the idle and walk he had at the start.
    defIdleAnimNameList = player->idleAnimNameList;
    defMoveAnimNameList = player->moveAnimNameList;
    closeButton->onClick.Add(this, &KeyLightPuzzleCaveInside::Close);
    canvasGroup->blocksRaycasts = false;
    light->node->SetActive(false);
    for (Node* object : activationGOList) object->SetActive(false);
    puzzleGO = node->GetInParents<Canvas>()->node;
}

// The list must not be empty, as its first entry is where the knob stands and counts as reached
// from the outset.
void KeyLightPuzzleCaveInside::PuzzlePrepare(const List<int>& pointIndexList) {
    winPontIndexList = pointIndexList;
    const int first = pointIndexList[0];
    actvePointList = {first};
    node->SetLocalPosition(pointsTList[first]->LocalPosition());

    const Segment model{linesT->Child(0)->Get<LineRenderer>(), gameLinesT->Child(0)->Get<LineRenderer>()};
    // Both ends begin on the first point, so the line has no length until a drag pulls its second
    // end away.
    model.line->points.assign(2, node->LocalPosition());
    model.gameLine->points.assign(2, GamePoint(model, first));
    model.SetActive(false);
    segments = {model};
    SetLineColor(defColor);
    // A pattern of n points takes n - 1 segments: for four points the model serves as the first
    // and two copies are added.
    while (segments.Count() < pointIndexList.Count() - 1) {
        segments.push_back({model.line->node->Clone(linesT)->Get<LineRenderer>(),
                            model.gameLine->node->Clone(gameLinesT)->Get<LineRenderer>()});
    }
}

Vec2 KeyLightPuzzleCaveInside::GamePoint(const Segment& segment, int point) const {
    return segment.gameLine->node->ToLocal(gamePointsTList[point]->Position());
}

void KeyLightPuzzleCaveInside::ActivePuzzle() {
    Overlay::TakeInput();
    StartRoutine(C_Show());
}

// Closing switches the overlay off, which would cut short whatever a drop sets going.
void KeyLightPuzzleCaveInside::Close() {
    if (isDragging || !canvasGroup->blocksRaycasts) return;
    UIEventManager::HidePuzzle();
    StartRoutine(C_Close());
}

void KeyLightPuzzleCaveInside::OnBeginDrag(const PointerEvent& event) {
    // A refused press leaves isDragging false, so the drag and release that follow it do nothing
    // either.
    if (!canvasGroup->blocksRaycasts) return;
    isDragging = true;
    PlaySound(lineAC);
    node->SetAsLastSibling();
    // Keeps the grip where the knob was caught: pressed at (110, 45) with the knob at (100, 50),
    // the offset is (10, -5), and OnDrag subtracts it so that the knob does not jump to the
    // pointer.
    offsetPos = event.In(*node->Parent()) - node->LocalPosition();
    segments[lineIndex].line->points.assign(2, node->LocalPosition());
    segments[lineIndex].SetActive(true);
}

void KeyLightPuzzleCaveInside::OnDrag(const PointerEvent& event) {
    // The knob hides the socket beneath it, so it sinks a little wherever letting go would take a new socket.
    constexpr float kSunkScale = 0.85f;
    if (!isDragging) return;
    node->SetLocalPosition(event.In(*node->Parent()) - offsetPos);
    // The mirror in the cave does not follow the drag; its far end is set in Reach, once the drop
    // has counted.
    segments[lineIndex].line->points[1] = node->LocalPosition();
    const int point = SnapPoint();
    node->SetLocalScale(point >= 0 && !actvePointList.Contains(point) ? kSunkScale : 1);
}

int KeyLightPuzzleCaveInside::SnapPoint() const {
    constexpr float kSnapDistance = 100;
    // The first point in list order that is near enough wins, even if a later one is nearer. A
    // distance of exactly 100 is a miss.
    for (int point = 0; point < pointsTList.Count(); ++point) {
        if (Distance(pointsTList[point]->LocalPosition(), node->LocalPosition()) < kSnapDistance) return point;
    }
    return -1;
}

void KeyLightPuzzleCaveInside::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(isDragging, false)) return;
    node->SetLocalScale(1);
    if (const int point = SnapPoint(); point >= 0) {
        node->SetLocalPosition(pointsTList[point]->LocalPosition());
        if (!actvePointList.Contains(point)) return Reach(point);
    }
    // Reached by a drop in the open and by one on a point already taken; both wind the line back
    // to its start.
    StartRoutine(C_ResetLine());
}

void KeyLightPuzzleCaveInside::Reach(int point) {
    actvePointList.push_back(point);
    // The index moves on before the check below. With three segments, the third drop raises it
    // from 2 to 3, which equals the count and ends the drawing.
    const Segment& done = segments[lineIndex++];
    done.gameLine->points[1] = GamePoint(done, point);
    done.line->points[1] = node->LocalPosition();
    if (lineIndex == segments.Count()) return CheckWin();
    const Segment& next = segments[lineIndex];
    // The next mirror line is anchored now, because OnBeginDrag sets the points of the dial's line
    // alone.
    next.gameLine->points.assign(2, GamePoint(next, point));
}

void KeyLightPuzzleCaveInside::CheckWin() {
    // Order matters: for the pattern 4, 1, 7, 2 the trace 4, 7, 1, 2 is wrong, though it visits
    // the same points.
    const bool isRight = actvePointList == winPontIndexList;
    if (isRight) Log::Info("Win!!");
    StartRoutine(isRight ? C_Win() : C_ResetPuzzle());
}

void KeyLightPuzzleCaveInside::SetLineColor(Color color) {
    for (const Segment& segment : segments) segment.line->color = segment.gameLine->color = color;
}

// The hum winds up and down, so its pitch goes with its volume.
void KeyLightPuzzleCaveInside::VolumeChange(float endVolume) {
    RestartRoutine(volumeChangeCoroutine,
                   C_ValueChange(audioSource->volume, endVolume, Overlay::kFadeSeconds,
                                 [this](float level) { audioSource->volume = audioSource->pitch = level; }));
}

Routine KeyLightPuzzleCaveInside::C_Show() {
    UIEventManager::ShowPuzzle();
    VolumeChange(1);
    co_await C_AlphaChange(1);
    // Raised after the fade, so neither a drag nor Close can start on a half-shown dial.
    canvasGroup->blocksRaycasts = true;
}

Routine KeyLightPuzzleCaveInside::C_Hide(float delay) {
    canvasGroup->blocksRaycasts = false;
    co_await Seconds(delay);
    co_await C_AlphaChange(0);
    PlayerCursor::Instance->CanvasCast(false);
}

Routine KeyLightPuzzleCaveInside::C_Close() {
    VolumeChange(0);
    co_await C_Hide(0);
    player->UnFreez();
    // Comes last, since this routine's own node lies under the canvas being switched off.
    // lineIndex and the reached points are left alone, so a half-drawn pattern is still there on
    // reopening.
    puzzleGO->SetActive(false);
}

Routine KeyLightPuzzleCaveInside::C_AlphaChange(float endAlpha) {
    return C_ValueChange(canvasGroup->alpha, endAlpha, Overlay::kFadeSeconds, [this](float alpha) {
        canvasGroup->alpha = alpha;
        // The dial's lines are given the alpha one by one beside the group's; their mirrors in the
        // cave keep theirs.
        for (const Segment& segment : segments) segment.line->SetAlpha(alpha);
    });
}

Routine KeyLightPuzzleCaveInside::C_LineColor(Color endColor) {
    constexpr float kFlashSeconds = 0.5f;
    return C_ValueChange(
        segments[0].line->color, endColor, kFlashSeconds, [this](Color color) { SetLineColor(color); },
        Easing::InOutSine);
}

Routine KeyLightPuzzleCaveInside::C_ResetLine() {
    canvasGroup->blocksRaycasts = false;
    co_await C_ResetLineAnim(lineIndex);
    canvasGroup->blocksRaycasts = true;
}

Routine KeyLightPuzzleCaveInside::C_ResetLineAnim(int index) {
    constexpr float kSpeed = 5000;
    const Segment segment = segments[index];
    const Vec2 from = segment.line->points[1];
    const Vec2 to = segment.line->points[0];
    const Vec2 gameFrom = segment.gameLine->points[1];
    // The time follows the length, so a line of 500 winds back in 0.1 seconds. The knob rides on
    // its free end.
    co_await C_ValueChange(
        0.0f, 1, Distance(from, to) / kSpeed,
        [&](float share) {
            segment.line->points[1] = Mix(from, to, share);
            segment.gameLine->points[1] = Mix(gameFrom, segment.gameLine->points[0], share);
            node->SetLocalPosition(segment.line->points[1]);
        },
        Easing::InOutSine);
    segment.SetActive(false);
}

Routine KeyLightPuzzleCaveInside::C_ResetPuzzle() {
    canvasGroup->blocksRaycasts = false;
    PlaySound(wrongAC);
    co_await C_LineColor(wrongColor);
    // Runs from the last segment to the first, so that each ends where the one before it has its
    // far end, and the knob comes to rest on the pattern's first point.
    for (int i = lineIndex - 1; i >= 0; --i) co_await C_ResetLineAnim(i);
    SetLineColor(defColor);
    // The starting point stays in the list. This and the index must be reset before input returns,
    // as lineIndex still lies past the last segment and a drag would index with it.
    actvePointList.resize(1);
    lineIndex = 0;
    canvasGroup->blocksRaycasts = true;
}

Routine KeyLightPuzzleCaveInside::C_Win() {
    constexpr float kPauseSeconds = 0.5f;
    PlaySound(winAC);
    SolvedFlourish::Show(*node, false);
    canvasGroup->blocksRaycasts = false;
    co_await C_LineColor(winColor);

    // The cave changes while the dial is still up; the half second in C_Hide passes before the
    // overlay fades.
    light->node->SetActive(true);
    for (Node* object : activationGOList) object->SetActive(true);
    for (Node* object : deactivationGOList) object->SetActive(false);
    co_await C_Hide(kPauseSeconds);

    for (Skeleton* skeleton : activationSAList) skeleton->Play(0, "play");
    co_await Seconds(kPauseSeconds);

    player->SetAnimation(defIdleAnimNameList, defMoveAnimNameList, false);
    triggerGO->SetActive(false);
    if (bonus) bonus->isLight = true;
    player->UnFreez();
    puzzleGO->SetActive(false);
}
