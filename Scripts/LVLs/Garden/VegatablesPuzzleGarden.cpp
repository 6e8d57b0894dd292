/*
 * Builds a tiling of the board from random pieces, keeps which cells are covered and opens the
 * exit when all sixteen are. The pieces drive it: each clears its cells when a drag begins and
 * asks PosCheck for new ones when it ends. PuzzleGen leaves the node switched off; the bench
 * activates it and calls ActivePuzzle, and both closing and winning fade it out and switch it off
 * again.
 */
#include "Scripts/LVLs/Garden/VegatablesPuzzleGarden.h"
#include "Scripts/Misc/SolvedFlourish.h"

#include "Scripts/LVLs/Garden/Draw.h"
#include "Scripts/LVLs/Garden/ElementPuzzleGarden.h"

COMPONENT(VegatablesPuzzleGarden);

namespace {

constexpr int kKindsPerColor = 3;
constexpr int kRepeatedKinds = 2;
constexpr int kMostTilt = 15;
constexpr float kAdmireSeconds = 1;

Ref<Node> CellGen(Ref<Node> parentT, Vec2 cellPos, Sprite sprite, Color color) {
    const Ref<Node> cell = Node::Create("Cell", parentT);
    // Cell (1, 0) lands at (250, 0) from the piece's origin; the piece divides by the same size to
    // read its shape back.
    cell->SetLocalPosition(cellPos * VegatablesPuzzleGarden::kCellSize);
    const Ref<Image> image = cell->Add<Image>();
    image->sprite = sprite;
    image->color = color;
    return cell;
}

void VegImageGen(Ref<Node> parentT, Sprite sprite) {
    const Ref<Image> image = Node::Create("VegImage", parentT)->Add<Image>();
    image->sprite = sprite;
    // Leaves the pointer to the cell's image.
    image->raycastTarget = false;
    image->node->SetLocalAngle(static_cast<float>(Random::Range(-kMostTilt, kMostTilt)));
}

}  // namespace

void VegatablesPuzzleGarden::Describe(Fields& fields) {
    FIELDS(closeBotton, puzzleTriggerCollider, variantList, elementList, boardT, cellSprite, vegColorList,
           cellColorList, elementPosList, exitTriggerGO, takeAC, setAC, winAC);
}

void VegatablesPuzzleGarden::Awake() {
    canvasGroup = node->GetInParents<CanvasGroup>();
    Overlay::Conceal(canvasGroup);
    closeBotton->onClick.Add(this, &VegatablesPuzzleGarden::Close);
}

void VegatablesPuzzleGarden::PuzzleGen(int colorIndex) {
    const List<int> indices = Random::Pick(variantList).elementIndexArray;
    List<Sprite>& sprites = vegColorList[colorIndex].spritelist;
    // Appends two repeats to the three kinds, for example a, b, c, then b, a. That makes five
    // pictures, one for each piece, so a variant may have at most five pieces.
    for (int i = 0; i < kRepeatedKinds; ++i) sprites.push_back(sprites[Random::Range(0, kKindsPerColor)]);
    for (int i = 0; i < indices.Count(); ++i) ElementGen(elementList[indices[i]], sprites[i]);
    node->SetActive(false);
}

void VegatablesPuzzleGarden::ElementGen(const Element& element, Sprite vegSprite) {
    const Ref<Node> piece = Node::Create("Element", boardT);
    piece->SetLocalPosition(DrawFrom(elementPosList));
    // The piece reads its shape from its children in its Start, so the cells made below must exist
    // before that runs.
    piece->Add<ElementPuzzleGarden>()->vegatablesPuzzleGarden = this;
    const Color color = DrawFrom(cellColorList);
    for (const Vec2 cellPos : element.cellPosList) VegImageGen(CellGen(piece, cellPos, cellSprite, color), vegSprite);
}

void VegatablesPuzzleGarden::ActivePuzzle() {
    PlayerCursor::Instance->CanvasCast(true);
    StartRoutine(Overlay::C_Show(canvasGroup));
}

void VegatablesPuzzleGarden::Close() {
    StartRoutine(C_Close());
}

Routine VegatablesPuzzleGarden::C_Close() {
    UIEventManager::HidePuzzle();
    co_await Overlay::C_Hide(canvasGroup);
    // Only after the fade, so the bench cannot be used again while the overlay is still closing.
    puzzleTriggerCollider->SetEnabled(true);
    node->SetActive(false);
}

bool VegatablesPuzzleGarden::PosCheck(const Cells& posArray) {
    // Every cell is tested before one is marked, so a refused piece leaves the board as it was.
    // The caller checks IsOnBoard first, because `at` throws for a cell outside.
    if (std::ranges::any_of(posArray, [this](glm::ivec2 cell) { return boardArray.at(cell.x).at(cell.y); }))
        return false;
    for (const glm::ivec2 cell : posArray) boardArray.at(cell.x).at(cell.y) = true;
    // A win can start in here, before the caller has stored its cells and sent the last piece to
    // its place.
    WinCheck();
    return true;
}

// Run before the piece is set down again, so it may overlap the place it has just left. An empty
// list, from a piece beside the board, changes nothing.
void VegatablesPuzzleGarden::ClearPos(const Cells& posArray) {
    for (const glm::ivec2 cell : posArray) boardArray.at(cell.x).at(cell.y) = false;
}

void VegatablesPuzzleGarden::WinCheck() {
    const auto isFull = [](const auto& column) { return std::ranges::all_of(column, std::identity()); };
    if (std::ranges::all_of(boardArray, isFull)) Win();
}

void VegatablesPuzzleGarden::Win() {
    // The exit opens at once, without waiting for the flourish and the fade.
    exitTriggerGO->SetActive(true);
    StartRoutine(C_Win());
}

Routine VegatablesPuzzleGarden::C_Win() {
    PlaySound(winAC);
    SolvedFlourish::Show(*node, false);
    co_await Overlay::C_Hide(canvasGroup, kAdmireSeconds);
    node->SetActive(false);
}
