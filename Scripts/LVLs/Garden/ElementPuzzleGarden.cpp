#include "Scripts/LVLs/Garden/ElementPuzzleGarden.h"

COMPONENT(ElementPuzzleGarden);

void ElementPuzzleGarden::Start() {
    for (const Node* cell : node->Children()) {
        posArray.emplace_back(glm::roundEven(cell->LocalPosition() / VegatablesPuzzleGarden::kCellSize));
    }
    defLocalPos = node->LocalPosition();
}

// The piece keeps under the finger the place where it was taken, even if the pointer has gone on before the drag
// begins, and a piece caught on its way somewhere stops there.
void ElementPuzzleGarden::OnPointerDown(const PointerEvent& event) {
    PlaySound(vegatablesPuzzleGarden->takeAC);
    offsetPos = event.In(*node->Parent()) - node->LocalPosition();
}

void ElementPuzzleGarden::OnBeginDrag(const PointerEvent&) {
    glide.Stop();
    vegatablesPuzzleGarden->ClearPos(std::exchange(usedPosArray, {}));
}

void ElementPuzzleGarden::OnDrag(const PointerEvent& event) {
    node->SetAsLastSibling();
    node->SetLocalPosition(event.In(*node->Parent()) - offsetPos);
}

void ElementPuzzleGarden::OnEndDrag(const PointerEvent&) {
    const glm::ivec2 origin = glm::floor(node->LocalPosition() / VegatablesPuzzleGarden::kCellSize);
    VegatablesPuzzleGarden::Cells cells = posArray;
    for (glm::ivec2& cell : cells) cell += origin;

    if (!std::ranges::all_of(cells, VegatablesPuzzleGarden::IsOnBoard) || !vegatablesPuzzleGarden->PosCheck(cells)) {
        MoveTowards(defLocalPos);
        return;
    }
    PlaySound(vegatablesPuzzleGarden->setAC);
    usedPosArray = cells;
    MoveTowards(VegatablesPuzzleGarden::CentreOf(origin));
}

void ElementPuzzleGarden::MoveTowards(Vec2 endPos) {
    RestartRoutine(glide, C_MoveTowards(endPos));
}

Routine ElementPuzzleGarden::C_MoveTowards(Vec2 endPos) {
    constexpr float kGlideSpeed = 2000;
    return C_LocalMove(node, endPos, Distance(node->LocalPosition(), endPos) / kGlideSpeed);
}
