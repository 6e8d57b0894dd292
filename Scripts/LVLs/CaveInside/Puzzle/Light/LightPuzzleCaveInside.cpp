/*
 * Draws a random pattern of points for each light box at Start, traces it on the board in the
 * box's default colour and passes it on through PuzzlePrepare. Line i on the board belongs to
 * puzzle i in the list.
 */
#include <numeric>

#include "Scripts/LVLs/CaveInside/Puzzle/Light/KeyLightPuzzleCaveInside.h"

/// The board on the wall. It deals each light box a pattern through points of its own, and shows it in the box's
/// colour.
class LightPuzzleCaveInside final : public Component {
public:
    Ref<Node> pointsT;
    /// Holds a line for each puzzle.
    Ref<Node> linesT;
    List<Ref<KeyLightPuzzleCaveInside>> keyLightPuzzleList;

    void Describe(Fields& fields) override { FIELDS(pointsT, linesT, keyLightPuzzleList); }
    void Start() override;

private:
    static constexpr int kPatternLength = 4;
};
COMPONENT(LightPuzzleCaveInside);

void LightPuzzleCaveInside::Start() {
    const List<Ref<LineRenderer>> lineRendererList = linesT->GetAllInChildren<LineRenderer>();
    const List<Ref<Node>> pointsTList = pointsT->Children();
    // One pool serves all the boxes and a drawn point leaves it, so no point is used twice, within
    // a pattern or between two. It must hold four points for each box: three boxes need twelve.
    List<int> free(pointsTList.size());
    std::iota(free.begin(), free.end(), 0);

    for (int i = 0; i < keyLightPuzzleList.Count(); ++i) {
        List<int> pattern;
        std::string digits;
        while (pattern.Count() < kPatternLength) {
            const int drawn = Random::Range(0, free.Count());
            Log::Info(std::to_string(drawn));
            // The draw is a place in the pool, not a point: with 0, 2 and 5 left, drawing 1 gives
            // point 2.
            pattern.push_back(free[drawn]);
            digits += std::to_string(free[drawn]);
            free.RemoveAt(drawn);
        }
        Log::Info("winPointIndexList_" + std::to_string(i) + ": " + digits);

        LineRenderer& hint = *lineRendererList[i];
        hint.color = keyLightPuzzleList[i]->defColor;
        hint.points.clear();
        for (const int point : pattern) hint.points.push_back(hint.node->ToLocal(pointsTList[point]->Position()));
        keyLightPuzzleList[i]->PuzzlePrepare(pattern);
    }
}
