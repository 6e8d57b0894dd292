#include "Scripts/LVLs/Garden/ElementPuzzleGarden.h"

COMPONENT(ElementPuzzleGarden);

void ElementPuzzleGarden::Start() {
    for (const Node* cell : node->Children()) {
        posArray.emplace_back(glm::roundEven(cell->LocalPosition() / VegatablesPuzzleGarden::kCellSize));
    }
    defLocalPos = node->LocalPosition();
}

void ElementPuzzleGarden::OnPointerDown(const PointerEvent&) {
    PlaySound(vegatablesPuzzleGarden->takeAC);
}

void ElementPuzzleGarden::OnBeginDrag(const PointerEvent& event) {
    offsetPos = event.In(*node->Parent()) - node->LocalPosition();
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
        StartRoutine(C_MoveTowards(defLocalPos));
        return;
    }
    PlaySound(vegatablesPuzzleGarden->setAC);
    usedPosArray = cells;
    StartRoutine(C_MoveTowards(VegatablesPuzzleGarden::CentreOf(origin)));
}

Routine ElementPuzzleGarden::C_MoveTowards(Vec2 endPos) {
    constexpr float kGlideSpeed = 2000;
    return C_LocalMove(node, endPos, Distance(node->LocalPosition(), endPos) / kGlideSpeed);
}
