/*
 * Solves the glasses puzzle by breadth-first search over where the winning lenses are. Each step
 * tries every button through AfterPress, which moves the lenses without touching the puzzle
 * itself, and places seen before are dropped, so the search ends even when there is no solution.
 */
#pragma once

#include <deque>
#include <set>

#include "Scripts/LVLs/Turtle/Puzzle/Glasses/GlassesPuzzleTurtle.h"

/// The cells that the winning lenses are in, in the order of the frames.
using LensPlaces = std::vector<const Node*>;

inline LensPlaces AfterPress(const GlassesPuzzleTurtle& puzzle, LensPlaces places, int button) {
    // Rings turn one after another, so a lens moved by one ring can be carried on by the next.
    for (const auto& ring : puzzle.circlesArray[button].circleArray) {
        const List<Ref<Node>>& cells = ring.cellTArray;
        for (const Node*& place : places) {
            const auto found = std::ranges::find(cells, place, [](Ref<Node> cell) { return cell.Get(); });
            // The last cell wraps to the first: in a ring of 4, index 3 goes to (3 + 1) % 4 = 0.
            if (found != cells.end()) place = cells[(found - cells.begin() + 1) % cells.Count()];
        }
    }
    return places;
}

/// The fewest buttons that bring the lenses into their frames, if any do.
inline std::optional<List<int>> ShortestPresses(const GlassesPuzzleTurtle& puzzle, const LensPlaces& start) {
    const LensPlaces goal(puzzle.winCellTList.begin(), puzzle.winCellTList.end());
    std::set<LensPlaces> seen{start};
    for (std::deque<std::pair<LensPlaces, List<int>>> open{{start, {}}}; !open.empty(); open.pop_front()) {
        // These references survive the emplace_back below, because growing a deque at its end does
        // not move its elements.
        const auto& [places, presses] = open.front();
        if (places == goal) return presses;
        for (int button = 0; button < puzzle.circlesArray.Count(); ++button) {
            const LensPlaces next = AfterPress(puzzle, places, button);
            if (seen.insert(next).second) open.emplace_back(next, presses).second.push_back(button);
        }
    }
    return {};
}
