#include "Scripts/LVLs/CaveInside2/Puzzle/Crane/CranePuzzleCaveInside2.h"
#include "Scripts/LVLs/CaveInside2/Puzzle/Crystal/CrystalPuzzleCaveInside2.h"

/// Keeps the crystal of the close-up and the one in the hall the same thing: the first is there only while the second
/// sits in the device, and the second takes its colours and its glow from the first.
class CrystalCloseUpCaveInside2 final : public Component {
public:
    Ref<CrystalPuzzleCaveInside2> puzzle;
    List<Ref<Renderer>> hallFaces;
    Ref<Node> hallGlow;
    List<Ref<Node>> whileMounted;

    void Describe(Fields& fields) override { FIELDS(puzzle, hallFaces, hallGlow, whileMounted); }

    void LateUpdate() override {
        for (const auto& each : whileMounted) each->SetActive(puzzle->isCrystal);
        for (int i = 0; i < hallFaces.Count(); ++i) hallFaces[i]->color = puzzle->crystalPartSRList[i]->color;
        hallGlow->SetActive(puzzle->cranePuzzle->phase >= CranePuzzleCaveInside2::kToLocomotive);
    }
};

COMPONENT(CrystalCloseUpCaveInside2);
