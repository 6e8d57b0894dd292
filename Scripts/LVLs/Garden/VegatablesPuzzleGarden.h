#pragma once

#include <array>

#include "Scripts/Game.h"

/// The crate to be packed: a square board that a set of vegetable trays fills exactly.
class VegatablesPuzzleGarden final : public Component {
public:
    static constexpr int kSide = 4;
    static constexpr float kCellSize = 250;

    /// Columns count from the left and rows from the bottom.
    using Cells = List<glm::ivec2>;

    /// A set of pieces that tiles the board.
    struct Variant {
        List<int> elementIndexArray;
        void Describe(Fields& fields) { FIELDS(elementIndexArray); }
    };
    /// A piece's shape, in cells from its origin.
    struct Element {
        List<Vec2> cellPosList;
        void Describe(Fields& fields) { FIELDS(cellPosList); }
    };
    /// The pictures of one colour's vegetables.
    struct VegColor {
        List<Sprite> spritelist;
        void Describe(Fields& fields) { FIELDS(spritelist); }
    };

    Ref<Button> closeBotton;
    Ref<Collider> puzzleTriggerCollider;
    List<Variant> variantList;
    List<Element> elementList;
    /// Its origin is the board's lower left corner.
    Ref<Node> boardT;
    Sprite cellSprite;
    List<VegColor> vegColorList;
    /// Each piece uses up one colour and one place beside the board.
    List<Color> cellColorList;
    List<Vec2> elementPosList;
    Ref<Node> exitTriggerGO;
    AudioClip takeAC, setAC, winAC;

    static bool IsOnBoard(glm::ivec2 cell) { return cell.x >= 0 && cell.x < kSide && cell.y >= 0 && cell.y < kSide; }
    static Vec2 CentreOf(glm::ivec2 cell) { return (Vec2(cell) + 0.5f) * kCellSize; }

    void Describe(Fields& fields) override;
    void Awake() override;

    /// Builds the pieces, once, and switches the overlay off.
    void PuzzleGen(int colorIndex);
    void ActivePuzzle();
    void Close();

    /// Covers the cells if all of them are free, which may win.
    bool PosCheck(const Cells& posArray);
    void ClearPos(const Cells& posArray);

private:
    void ElementGen(const Element& element, Sprite vegSprite);
    void WinCheck();
    void Win();
    Routine C_Close();
    Routine C_Win();

    std::array<std::array<bool, kSide>, kSide> boardArray{};
    Ref<CanvasGroup> canvasGroup;
};
