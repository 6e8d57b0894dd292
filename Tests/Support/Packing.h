/*
 * Fills the crate by backtracking: each call places one shape at the first origin that fits and
 * recurses for the rest.
 */
#pragma once

#include "Scripts/LVLs/Garden/VegatablesPuzzleGarden.h"

/// Finds an origin cell for each shape so that none overlaps another or leaves the garden's crate.
inline bool Pack(const List<VegatablesPuzzleGarden::Cells>& shapes, VegatablesPuzzleGarden::Cells& origins,
                 const VegatablesPuzzleGarden::Cells& covered = {}) {
    constexpr int kSide = VegatablesPuzzleGarden::kSide;
    // The number of origins picks the next shape, so callers start with an empty list. Success
    // also needs every cell covered, not just every shape placed.
    if (origins.size() == shapes.size()) return covered.Count() == kSide * kSide;
    for (int i = 0; i < kSide * kSide; ++i) {
        const glm::ivec2 origin(i % kSide, i / kSide);
        VegatablesPuzzleGarden::Cells cells = covered;
        // Works on a copy, so a shape that fits only partly leaves `covered` untouched.
        const auto cover = [&](glm::ivec2 offset) {
            if (!VegatablesPuzzleGarden::IsOnBoard(origin + offset) || cells.Contains(origin + offset)) return false;
            cells.push_back(origin + offset);
            return true;
        };
        if (!std::ranges::all_of(shapes[origins.size()], cover)) continue;
        origins.push_back(origin);
        if (Pack(shapes, origins, cells)) return true;
        origins.pop_back();
    }
    return false;
}
