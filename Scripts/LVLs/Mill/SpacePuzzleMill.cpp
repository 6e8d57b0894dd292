#include "Scripts/LVLs/Mill/SpacePuzzleMill.h"

COMPONENT(SpacePuzzleMill);

namespace {

constexpr int kPlanets = 3;
constexpr int kOrbitPoints = 64;
constexpr Vec2 kLowered{0, -2.5f};
constexpr Vec2 kFigurePlace{250, 0};
constexpr float kHoverSeconds = 0.5f;

/// The angle runs clockwise from the top.
Vec2 OnOrbit(int orbit, float degrees) {
    return Heading(90 - degrees) * static_cast<float>(300 + 150 * orbit);
}

Color RandomPlanetColor() {
    const float hue = Random::Value();
    const float value = Random::Range(0.5f, 1.0f);
    const auto channel = [&](float shift) {
        return value * Clamp01(std::abs(std::fmod(hue * 6 + shift, 6.0f) - 3) - 1);
    };
    return {channel(0), channel(4), channel(2)};
}

int TakeAny(List<int>& entries) {
    const int entry = Random::Pick(entries);
    std::erase(entries, entry);
    return entry;
}

/// The first of the pair leaves `unused`, so no later call swaps the same two.
void SwapAPair(auto& values, List<int>& unused) {
    const int first = TakeAny(unused);
    std::swap(values[first], values[Random::Pick(unused)]);
}

}  // namespace

void SpacePuzzleMill::Describe(Fields& fields) {
    FIELDS(questionerSA, questionBubbleSA, questionUIT, questionFigureGroupT, linesT, planetsT, sunT, answersT,
           closeButton, zoomZone, ZoomZoneOrthographicSize, ZoomZoneBottom, showAC, triggerGO, leverageTrigger);
}

void SpacePuzzleMill::Start() {
    canvasGroup = node->GetInChildren<CanvasGroup>();
    questionUICG = questionUIT->Get<CanvasGroup>();
    outlineImage = questionFigureGroupT->Child(0)->Get<Image>();
    questionImageArray = questionFigureGroupT->Child(1)->GetAllInChildren<Image>();

    closeButton->OnClick(this, &SpacePuzzleMill::Close);
    closeButton->OnEnter(this, [this] { CloseButtonScale(1.2f); });
    closeButton->OnExit(this, [this] { CloseButtonScale(1); });

    for (const Node* child : answersT->Children()) {
        const int i = answerArray.Count();
        const Ref<CanvasGroup> group = child->GetInChildren<CanvasGroup>();
        answerArray.push_back(
            {group, child->GetAllInChildren<Skeleton>(), group->node->Child(1)->GetAllInChildren<Image>(), {}});

        const Ref<Interactable> button = child->GetInChildren<Interactable>();
        button->OnClick(this, [this, i] { AnswerButtonClick(i); });
        button->OnEnter(this, [this, i] { AnswerButtonScale(i, 1.1f); });
        button->OnExit(this, [this, i] { AnswerButtonScale(i, 1); });
    }

    sunParentT = sunT->Parent();
    ZoomZoneDefOrthographicSize = zoomZone->orthographicSize;
    ZoomZoneDefBottom = zoomZone->bottom;
    questionerSA->Loop(0, "idle");
    OrbitGen();
    GenPuzzle();
    PrepareShow();
}

void SpacePuzzleMill::OrbitGen() {
    lineMaterialArray = linesT->GetAllInChildren<LineRenderer>();
    for (int i = 0; i < lineMaterialArray.Count(); ++i) {
        List<Vec2>& points = lineMaterialArray[i]->points;
        points.clear();
        for (int k = 0; k < kOrbitPoints; ++k)
            points.push_back(OnOrbit(i, 360.0f / kOrbitPoints * static_cast<float>(k)));
    }
}

void SpacePuzzleMill::GenPuzzle() {
    sunT->SetParent(sunParentT);
    const List<Ref<Image>> planets = planetsT->GetAllInChildren<Image>();
    List<int> sectors{0, 1, 2};
    List<Color> colors;
    List<float> sizes;
    for (int i = 0; i < kPlanets; ++i) {
        constexpr float kSector = 360.0f / kPlanets;
        const float from = kSector * static_cast<float>(TakeAny(sectors));
        planets[i]->node->SetLocalPosition(OnOrbit(i, Random::Range(from, from + kSector)));
        planets[i]->color = colors.emplace_back(RandomPlanetColor());
        planets[i]->node->SetLocalScale(sizes.emplace_back(Random::Range(0.8f, 1.7f)));
    }
    SortByDepth();

    winIndex = Random::Range(0, answerArray.Count());
    List<int> colorsToSwap{0, 1, 2};
    List<int> sizesToSwap{0, 1, 2};
    for (int i = 0; i < answerArray.Count(); ++i) {
        List<Color> shownColors = colors;
        List<float> shownSizes = sizes;
        if (i != winIndex) {
            SwapAPair(shownColors, colorsToSwap);
            SwapAPair(shownSizes, sizesToSwap);
        }
        for (int j = 0; j < kPlanets; ++j) {
            Image& disc = *answerArray[i].imageArray[j + 1];
            disc.color = shownColors[j];
            disc.node->SetLocalScale(shownSizes[j]);
        }
    }
}

void SpacePuzzleMill::SortByDepth() {
    sunT->SetParent(planetsT);
    List<Ref<Node>> bodies = planetsT->Children();
    std::ranges::stable_sort(bodies, {},
                             [&](const Node* body) { return body == sunT.Get() ? 0 : body->LocalPosition().y; });
    for (Node* body : bodies) body->SetAsFirstSibling();
}

void SpacePuzzleMill::PrepareShow() {
    // Unseen, it must not take the taps that are meant for the loft behind it.
    Overlay::Conceal(canvasGroup);
    canvasGroup->interactable = false;
    questionUICG->alpha = 0;
    outlineImage->SetAlpha(0);
    for (Image* image : questionImageArray) image->SetAlpha(0);
    for (LineRenderer* line : lineMaterialArray) line->SetFloat(mateerialAlphaName, 1);
    for (const Answer& answer : answerArray) answer.canvasGroup->alpha = 0;
    node->SetLocalPosition(kLowered);
    questionFigureGroupT->SetLocalPosition(kFigurePlace);
}

void SpacePuzzleMill::Show() {
    PlayerCursor::Instance->CanvasCast(true);
    StartRoutine(C_Show());
}

Routine SpacePuzzleMill::C_Show() {
    PlaySound(showAC);
    zoomZone->orthographicSize = ZoomZoneOrthographicSize;
    zoomZone->bottom = ZoomZoneBottom;
    canvasGroup->alpha = 1;
    canvasGroup->blocksRaycasts = true;
    co_await questionBubbleSA->Play(0, "show");

    questionBubbleSA->Loop(0, "show_loop");
    co_await C_AlphaChange(questionImageArray[0], 1, 0.5f);
    for (const Ref<LineRenderer>& line : lineMaterialArray) {
        StartRoutine(C_ChangeAlpha(line, 0, 1));
        co_await Seconds(0.2f);
    }
    for (int i = 1; i < questionImageArray.Count(); ++i) {
        StartRoutine(C_AlphaChange(questionImageArray[i], 1, 0.5f));
        co_await Seconds(0.1f);
    }
    co_await Seconds(0.5f);
    StartRoutine(C_AlphaChange(outlineImage, 1, 1));
    co_await C_AlphaChange(questionUICG, 1, 1);

    co_await Seconds(0.3f);
    co_await C_LocalMove(node, Vec2(0), 1, Easing::InOutBack);
    co_await Seconds(0.1f);
    for (int i = 0; i < answerArray.Count(); ++i) {
        StartRoutine(C_ShowAnswer(i));
        co_await Seconds(0.5f);
    }
    canvasGroup->interactable = true;
}

Routine SpacePuzzleMill::C_ShowAnswer(int index) {
    StartRoutine(C_AlphaChange(answerArray[index].canvasGroup, 1, 1.2f));
    co_await answerArray[index].sgArray[0]->Play(0, "show");
}

void SpacePuzzleMill::AnswerButtonClick(int index) {
    StartRoutine(index == winIndex ? Win() : C_WrongAnswer());
}

Routine SpacePuzzleMill::C_WrongAnswer() {
    canvasGroup->interactable = false;
    co_await questionerSA->Play(0, "no");

    questionerSA->Loop(0, "idle");
    for (const Answer& answer : answerArray) answer.sgArray[1]->Play(0, "play");
    GrouppChangeAlpha(0, 0.2f);
    co_await Seconds(0.3f);
    GenPuzzle();
    GrouppChangeAlpha(1, 0.2f);
    co_await Seconds(0.3f);
    canvasGroup->interactable = true;
}

void SpacePuzzleMill::GrouppChangeAlpha(float endAlpha, float secends) {
    for (int i = 1; i < questionImageArray.Count(); ++i)
        StartRoutine(C_AlphaChange(questionImageArray[i], endAlpha, secends));
    for (const Answer& answer : answerArray) StartRoutine(C_AlphaChange(answer.canvasGroup, endAlpha, secends));
}

Routine SpacePuzzleMill::Win() {
    co_await C_Hide();
    co_await questionerSA->Play(0, "yes");
    co_await questionerSA->Play(0, "install_hook");

    questionerSA->Loop(0, "idle_hook");
    triggerGO->SetActive(false);
    leverageTrigger->isHook = true;
    Overlay::ReturnInput();
    node->SetActive(false);
}

Routine SpacePuzzleMill::C_Hide() {
    canvasGroup->interactable = false;
    zoomZone->orthographicSize = ZoomZoneDefOrthographicSize;
    zoomZone->bottom = ZoomZoneDefBottom;
    for (const Answer& answer : answerArray) answer.sgArray[0]->Play(0, "hide");
    for (const Ref<LineRenderer>& line : lineMaterialArray) StartRoutine(C_ChangeAlpha(line, 1, 0.3f));
    co_await C_AlphaChange(canvasGroup, 0, 0.5f);
    co_await questionBubbleSA->Play(0, "hide");
}

Routine SpacePuzzleMill::C_Close() {
    co_await C_Hide();
    PrepareShow();
    Overlay::ReturnInput();
}

Routine SpacePuzzleMill::C_ChangeAlpha(Ref<LineRenderer> line, float endAlpha, float secends) {
    return C_ValueChange(endAlpha == 0 ? 1.0f : 0.0f, endAlpha, secends,
                         [this, line](float cutoff) { line->SetFloat(mateerialAlphaName, cutoff); });
}

void SpacePuzzleMill::AnswerButtonScale(int index, float endScale) {
    Answer& answer = answerArray[index];
    RestartRoutine(answer.scaleCoroutine,
                   C_ScaleChange(answer.sgArray[0]->node->Parent(), endScale, kHoverSeconds, Easing::InOutBack));
}

void SpacePuzzleMill::CloseButtonScale(float endScale) {
    RestartRoutine(closeButtonCoroutine, C_ScaleChange(closeButton->node, endScale, kHoverSeconds, Easing::InOutBack));
}
