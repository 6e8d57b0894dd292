#pragma once

#include "Scripts/LVLs/Garden/VegatablesPuzzleGarden.h"

/// A tray of vegetables to drag into the crate. Its children are its cells.
class ElementPuzzleGarden final : public Component, public PointerHandler {
public:
    Ref<VegatablesPuzzleGarden> vegatablesPuzzleGarden;
    /// Its cells, from its origin.
    VegatablesPuzzleGarden::Cells posArray;
    /// The board's cells that it covers; none while it is off the board.
    VegatablesPuzzleGarden::Cells usedPosArray;
    /// Its place beside the board.
    Vec2 defLocalPos{0};

    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void MoveTowards(Vec2 endPos);
    Routine C_MoveTowards(Vec2 endPos);

    Vec2 offsetPos{0};
    RoutineHandle glide;
};
