#include "Scripts/LVLs/CaveInside/Puzzle/Light/KeyLightPuzzleCaveInside.h"

/// The note pinned inside a light box, on which its pattern from the board is copied, so that it need not be carried
/// in the head while the board is out of sight.
class PatternNoteCaveInside final : public Component {
public:
    Ref<KeyLightPuzzleCaveInside> puzzle;
    /// Numbered as the board's points.
    Ref<Node> pointsT;
    Ref<LineRenderer> line;

    void Describe(Fields& fields) override { FIELDS(puzzle, pointsT, line); }
    void Start() override { Copy(); }
    void OnEnable() override { Copy(); }

private:
    /// The board deals the patterns at its start, which may come after the note's.
    void Copy() {
        if (!line || !puzzle || !line->points.empty()) return;
        for (const int point : puzzle->winPontIndexList) {
            line->points.push_back(line->node->ToLocal(pointsT->Child(point)->Position()));
        }
        line->color = puzzle->defColor;
    }
};
COMPONENT(PatternNoteCaveInside);
