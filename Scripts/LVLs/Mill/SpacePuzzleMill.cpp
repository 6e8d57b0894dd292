/*
 * Draws a random system of planets and offers pictures of it, one of them right. OrbitGen lays out
 * the orbit lines, and GenPuzzle places and paints the planets, then spoils the wrong answers by
 * swapping colours and sizes. C_Show brings in the question before the answers, and Win sets the
 * hook that LeverageTriggerMill asks for. Start saves the zoom zone's values, as C_Show replaces
 * them and C_Hide puts them back.
 */
#include "Scripts/LVLs/Mill/SpacePuzzleMill.h"

COMPONENT(SpacePuzzleMill);

namespace {

constexpr int kPlanets = 3;
constexpr int kOrbitPoints = 64;

/// The angle runs clockwise from the top.
Vec2 OnOrbit(int orbit, float degrees) {
    // The orbits have radii of 300, 450 and 600. Taking the angle from 90 puts 0 degrees at the
    // top and 90 at the right.
    return Heading(90 - degrees) * static_cast<float>(300 + 150 * orbit);
}

/// Planets of like colour would make a wrong answer look right, so each takes a hue well away from the others'.
float TakeHue(List<float>& taken) {
    // Two taken hues bar at most 4 * 0.22 = 0.88 of the circle, so there is room for a third and
    // the loop can end. From 0.25 upwards there might be none.
    constexpr float kLeastHueGap = 0.22f;
    while (true) {
        const float hue = Random::Value();
        // Hue is a circle, so the remainder makes 0.95 and 0.05 lie 0.1 apart and not 0.9.
        const auto isAlike = [&](float other) { return std::abs(std::remainder(hue - other, 1.0f)) < kLeastHueGap; };
        if (std::ranges::none_of(taken, isAlike)) return taken.emplace_back(hue);
    }
}

Color RandomPlanetColor(float hue) {
    const float value = Random::Range(0.5f, 1.0f);
    const auto channel = [&](float shift) {
        // Hue to RGB at full saturation: hue 0 gives 1, 0 and 0 for red, green and blue, each then
        // scaled by value.
        return value * Clamp01(std::abs(std::fmod(hue * 6 + shift, 6.0f) - 3) - 1);
    };
    return {channel(0), channel(4), channel(2)};
}

int TakeAny(List<int>& entries) {
    const int entry = Random::Pick(entries);
    // Erases by value, so the entries must all differ.
    std::erase(entries, entry);
    return entry;
}

/// The first of the pair leaves `unused`, so no later call swaps the same two.
std::pair<int, int> TakeAPair(List<int>& unused) {
    const int first = TakeAny(unused);
    return {first, Random::Pick(unused)};
}

}  // namespace

void SpacePuzzleMill::Describe(Fields& fields) {
    BubbleQuiz::Describe(fields);
    FIELDS(questionerSA, linesT, planetsT, sunT, planetSpriteArray, zoomZone, ZoomZoneOrthographicSize, ZoomZoneBottom,
           triggerGO, leverageTrigger);
}

void SpacePuzzleMill::Start() {
    BubbleQuiz::Start();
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
    // SortByDepth leaves the sun among the planets. It goes back first, so that it cannot be
    // gathered below as one of them.
    sunT->SetParent(sunParentT);
    const List<Ref<Image>> planets = planetsT->GetAllInChildren<Image>();
    List<int> sectors{0, 1, 2};
    List<Color> colors;
    List<float> hues, sizes;
    for (int i = 0; i < kPlanets; ++i) {
        constexpr float kSector = 360.0f / kPlanets;
        // Each planet draws a third of the circle of its own, such as 120 to 240 degrees for
        // sector 1, so they do not all crowd on one side.
        const float from = kSector * static_cast<float>(TakeAny(sectors));
        planets[i]->node->SetLocalPosition(OnOrbit(i, Random::Range(from, from + kSector)));
        planets[i]->color = colors.emplace_back(RandomPlanetColor(TakeHue(hues)));
        planets[i]->node->SetLocalScale(sizes.emplace_back(Random::Range(0.8f, 1.7f)));
    }
    // A pattern goes with each colour, so that the planets are told apart without seeing colour.
    List<Sprite> patterns;
    // Takes the first three sprites, so planetSpriteArray must hold at least that many.
    for (int i = 0; i < kPlanets; ++i) patterns.push_back(planetSpriteArray[i]);
    Random::Shuffle(patterns);
    for (int i = 0; i < kPlanets; ++i) planets[i]->sprite = patterns[i];
    SortByDepth();

    winIndex = Random::Range(0, answerArray.Count());
    // Each wrong answer uses up one entry and needs another to pair it with, so three entries
    // serve two wrong answers at most.
    List<int> colorsToSwap{0, 1, 2};
    List<int> sizesToSwap{0, 1, 2};
    for (int i = 0; i < answerArray.Count(); ++i) {
        // Fresh copies of the true values, so one answer's swaps do not carry over into the next.
        List<Color> shownColors = colors;
        List<Sprite> shownPatterns = patterns;
        List<float> shownSizes = sizes;
        if (i != winIndex) {
            const auto [p, q] = TakeAPair(colorsToSwap);
            std::swap(shownColors[p], shownColors[q]);
            // Swaps the same two planets as the colours, so that a pattern stays with its colour
            // in the wrong answers too.
            std::swap(shownPatterns[p], shownPatterns[q]);
            const auto [r, s] = TakeAPair(sizesToSwap);
            std::swap(shownSizes[r], shownSizes[s]);
        }
        for (int j = 0; j < kPlanets; ++j) {
            // Image 0 is passed over, so an answer needs at least four images.
            Image& disc = *answerArray[i].imageArray[j + 1];
            disc.color = shownColors[j];
            disc.sprite = shownPatterns[j];
            disc.node->SetLocalScale(shownSizes[j]);
        }
    }
}

void SpacePuzzleMill::SortByDepth() {
    sunT->SetParent(planetsT);
    List<Ref<Node>> bodies = planetsT->Children();
    std::ranges::stable_sort(bodies, {},
                             [&](const Node* body) { return body == sunT.Get() ? 0 : body->LocalPosition().y; });
    // Each body is moved to the front in turn, which reverses the sorted order: heights -200, 0
    // and 300 end up as 300, 0 and -200, the lowest last.
    for (Node* body : bodies) body->SetAsFirstSibling();
}

void SpacePuzzleMill::PrepareShow() {
    BubbleQuiz::PrepareShow();
    // The value runs against the usual sense of an alpha: C_Show takes it from 1 down to 0 and
    // C_Hide back up to 1.
    for (LineRenderer* line : lineMaterialArray) line->SetFloat(mateerialAlphaName, 1);
}

Routine SpacePuzzleMill::C_Show() {
    PlaySound(showAC);
    zoomZone->orthographicSize = ZoomZoneOrthographicSize;
    zoomZone->bottom = ZoomZoneBottom;
    co_await C_OpenBubble();

    co_await C_AlphaChange(questionImageArray[0], 1, 0.5f);
    for (const Ref<LineRenderer>& line : lineMaterialArray) {
        // Not awaited, so the lines overlap: each takes a second and the next sets off 0.2 seconds
        // later.
        StartRoutine(C_ChangeAlpha(line, 0, 1));
        co_await Seconds(0.2f);
    }
    for (int i = 1; i < questionImageArray.Count(); ++i) {
        StartRoutine(C_AlphaChange(questionImageArray[i], 1, 0.5f));
        co_await Seconds(0.1f);
    }
    co_await Seconds(0.5f);
    co_await C_OfferAnswers();
}

Routine SpacePuzzleMill::C_Refuse() {
    co_await questionerSA->Play(0, "no");
    questionerSA->Loop(0, "idle");
}

void SpacePuzzleMill::GrouppChangeAlpha(float endAlpha, float secends) {
    for (int i = 1; i < questionImageArray.Count(); ++i)
        StartRoutine(C_AlphaChange(questionImageArray[i], endAlpha, secends));
    BubbleQuiz::GrouppChangeAlpha(endAlpha, secends);
}

Routine SpacePuzzleMill::Win() {
    // Closing first gives the zoom zone its old view back before the answer is acted out.
    co_await C_Hide();
    co_await questionerSA->Play(0, "yes");
    co_await questionerSA->Play(0, "install_hook");

    questionerSA->Loop(0, "idle_hook");
    triggerGO->SetActive(false);
    // Set once install_hook has played; the winch reads it only at its last stage.
    leverageTrigger->isHook = true;
    Overlay::ReturnInput();
    node->SetActive(false);
}

Routine SpacePuzzleMill::C_Hide() {
    zoomZone->orthographicSize = ZoomZoneDefOrthographicSize;
    zoomZone->bottom = ZoomZoneDefBottom;
    for (const Ref<LineRenderer>& line : lineMaterialArray) StartRoutine(C_ChangeAlpha(line, 1, 0.3f));
    co_await BubbleQuiz::C_Hide();
}

Routine SpacePuzzleMill::C_ChangeAlpha(Ref<LineRenderer> line, float endAlpha, float secends) {
    // Starts from the opposite end and not from the line's present value, so it suits an end of 0
    // or 1 and a line at rest at the other.
    return C_ValueChange(endAlpha == 0 ? 1.0f : 0.0f, endAlpha, secends,
                         [this, line](float cutoff) { line->SetFloat(mateerialAlphaName, cutoff); });
}
