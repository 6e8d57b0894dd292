#include "Scripts/Game.h"
#include "Scripts/LVLs/Wall/Puzzle/Ribbon.h"

/// The prototype of a puzzle of tangled ropes. It gathers them and sets up a ribbon, but has no goal and no win.
class RopesPuzzleWall final : public Puzzle, public Ribbon {
public:
    struct Rope {
        Ref<LineRenderer> lineRenderer;
        List<Ref<Node>> pointTArray;
    };

    void Describe(Fields& fields) override {
        Puzzle::Describe(fields);
        FIELDS(ropesT, lineRenderersT, obj, mat, mWidth);
    }

private:
    void PreparePuzzle() override {
        const List<Ref<LineRenderer>> lineRenderers = lineRenderersT->GetAllInChildren<LineRenderer>();
        for (int k = 0; k < ropesT->ChildCount(); ++k) {
            Rope rope{lineRenderers[k]};
            for (const auto& knot : ropesT->Child(k)->GetAllInChildren<CircleCollider>()) {
                rope.pointTArray.push_back(knot->node);
            }
            ropeArray.push_back(rope);
        }
        ShowRibbonOn(*obj);
    }

    void PrepareActivePuzzle() override { StartRoutine(RopeVisualization()); }

    /// The ribbon stays empty: each rope is shown by a plain line through its points.
    Routine RopeVisualization() {
        while (true) {
            for (const Rope& rope : ropeArray) {
                line.Clear();
                LineRenderer& shown = *rope.lineRenderer;
                shown.points.clear();
                for (const auto& pointT : rope.pointTArray)
                    shown.points.push_back(shown.node->ToLocal(pointT->Position()));
            }
            co_await NextFrame();
        }
    }

    /// One child for each rope.
    Ref<Node> ropesT;
    Ref<Node> lineRenderersT;
    /// Shows the ribbon.
    Ref<Node> obj;

    List<Rope> ropeArray;
};

COMPONENT(RopesPuzzleWall);
