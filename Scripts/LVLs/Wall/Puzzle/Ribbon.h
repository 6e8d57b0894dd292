#pragma once

#include "Scripts/LVLs/Wall/Puzzle/LineMeshGenerator.h"

/// What a component needs to show one ribbon.
class Ribbon {
public:
    VantorToolKit::LineMeshGenerator line;

    float width() const { return mWidth; }
    void SetWidth(float value) {
        mWidth = value;
        Log::Info("--->");
    }

protected:
    /// Begins an empty ribbon, shown by the mesh renderer on that node.
    void ShowRibbonOn(const Node& shownBy) {
        constexpr float kThick = 10;
        line = {mWidth, mWidth, kThick};
        line.mesh.renderer = shownBy.Get<MeshRenderer>();
        line.mesh.renderer->sprite = mat;
    }

    Sprite mat;
    /// To either side of the line.
    float mWidth = 0.2f;
};
