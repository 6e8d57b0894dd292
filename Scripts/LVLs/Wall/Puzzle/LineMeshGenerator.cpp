/*
 * Turns a trail of points into a textured ribbon. `Add` keeps the raw points, draws a Bezier curve
 * through the newest few and blends it into `positions`, the smoothed line. Changes are flagged in
 * two stages: a moved point needs a new direction, and a new direction needs new side positions.
 * `SetIsDirty(true)` does not defer the work but calls `Generate` at once, which runs both stages,
 * writes the mesh and uploads it if anything changed.
 */
#include "Scripts/LVLs/Wall/Puzzle/LineMeshGenerator.h"

namespace VantorToolKit {
namespace {

/// How many of the newest added points shape the curve.
constexpr int kControlPoints = 5;
constexpr float kLeastSpacing = 0.1f;
constexpr float kSamePlace = 1e-5f;
/// The length of ribbon that the texture covers.
constexpr float kTextureLength = 64;

// In the order of `WriteMesh`: left, right, centre, then the three thick ones. The indices below
// rely on it, with 6, 7 and 8 as the left, right and centre of the next point.
constexpr int kVerticesPerPoint = 6;
/// Two strips, from the left edge to the centre line and from there to the right edge.
constexpr std::array kSegmentIndices{0, 8, 2, 8, 0, 6, 2, 7, 1, 7, 2, 8};

// Blends neighbours until one point is left, using its own copy of the list as scratch space. The
// list must not be empty. The curve touches its first and last control points and is merely drawn
// towards those between.
Vec3 Bezier(List<Vec3> points, float t) {
    for (int level = points.Count() - 1; level > 0; --level) {
        for (int q = 0; q < level; ++q) points[q] = (1 - t) * points[q] + t * points[q + 1];
    }
    return points[0];
}

}  // namespace

void LineMeshGenerator::Mesh::Upload() const {
    if (!renderer) return;
    renderer->indices = triangles;
    renderer->vertices.clear();
    for (int i = 0; i < vertices.Count(); ++i) {
        // Past the end of its sprite lie the others of the atlas.
        renderer->vertices.push_back({Vec2(vertices[i]), {uv[i].x, Clamp01(uv[i].y)}});
    }
}

// Keeps the renderer and uploads the empty lists, so the ribbon also disappears from the screen.
void LineMeshGenerator::Mesh::Clear() {
    *this = {.renderer = renderer};
    Upload();
}

List<Vec3> LineMeshGenerator::MakeSmoothCurve(const List<Vec3>& arrayToCurve, float smoothness) {
    // Five points at a smoothness of 4 give 20 samples, with t running from 0 to 19/19, so both
    // ends are included.
    const int count = arrayToCurve.Count() * static_cast<int>(std::lrint(std::max(smoothness, 1.0f)));
    List<Vec3> curve;
    for (int i = 0; i < count; ++i) curve.push_back(Bezier(arrayToCurve, InverseLerp(0, count - 1, i)));
    return curve;
}

void LineMeshGenerator::SetThick(float value) {
    // Points copy the thickness and the widths when they are appended, so a new value applies to
    // later points and leaves the present ones as they are.
    mThick = value;
    SetIsDirty(true);
}

void LineMeshGenerator::UpdateWidth(float lw, float rw, bool shouldGen) {
    mLeftWidth = lw;
    mRightWidth = rw;
    if (shouldGen) Generate();
}

void LineMeshGenerator::SetIsDirty(bool value) {
    _isDirty = value;
    if (value) Generate();
}

void LineMeshGenerator::SetGenDirty(int inx, bool isGenDirty) {
    if (CheckIndex(inx, false)) positions[inx].isGenDirty = isGenDirty;
}

int LineMeshGenerator::VertexCount() const {
    return Count() * kVerticesPerPoint;
}

int LineMeshGenerator::TriangleCount() const {
    // Counts indices, twelve for the four triangles of a segment: three points give 24. The lower
    // bound keeps an empty line at zero.
    return std::max(Count() - 1, 0) * static_cast<int>(kSegmentIndices.size());
}

bool LineMeshGenerator::CheckIndex(int index, bool logError) const {
    if (index >= 0 && index < Count()) return true;
    if (logError) Log::Error(Concat("Index out range: ", index, "  from  ", Count()));
    return false;
}

Vec3 LineMeshGenerator::operator[](int index) const {
    return CheckIndex(index, true) ? positions[index].pos : Vec3(0);
}

void LineMeshGenerator::Set(int index, Vec3 pos) {
    if (!CheckIndex(index, true)) return;
    positions[index].pos = pos;
    positions[index].isPosDirty = true;
    SetIsDirty(true);
}

void LineMeshGenerator::Add(Vec3 pos) {
    // A point no farther from the last than the ribbon is wide is dropped, and nothing is rebuilt.
    if (!tempPostions.empty() && glm::distance(tempPostions.back(), pos) <= mLeftWidth + mRightWidth) return;
    tempPostions.push_back(pos);
    const int added = tempPostions.Count();
    if (added < 2) return;

    const List<Vec3> controls(tempPostions.end() - std::min(added, kControlPoints), tempPostions.end());
    const List<Vec3> curve = MakeSmoothCurve(controls, smoothStep);
    // With a `smoothStep` of 4 and five controls the curve has 20 samples and the overlap is 16.
    // On a line long enough, the first 15 samples are blended into its last 15 points and the
    // other five are appended.
    const int overlap = curve.Count() - smoothStep;
    for (int k = 0; k < curve.Count(); ++k) {
        // A short line is smoothed anew from its start, a longer one only at its end.
        const int target = added < kControlPoints ? k : Count() - overlap + k + 1;
        if (CheckIndex(target, false)) {
            MyVector3& point = positions[target];
            // The weight grows along the curve: sample 0 leaves the old point alone, sample 10 of
            // 20 moves it halfway. That avoids a kink where the new curve joins the old line.
            point.pos = Lerp(point.pos, curve[k], static_cast<float>(k) / curve.Count());
            point.isPosDirty = true;
        } else {
            Append(curve[k]);
        }
    }
    SetIsDirty(true);
}

void LineMeshGenerator::Append(Vec3 pos) {
    if (!positions.empty()) {
        if (glm::distance(positions.back().pos, pos) <= kLeastSpacing) return;
        // The former end now has a successor, which changes its direction. `UpdateFrames` does not
        // reach back from the last point, so it has to be flagged here.
        positions.back().isPosDirty = true;
    }
    positions.push_back({.index = Count(),
                         .pos = pos,
                         .isPosDirty = true,
                         .leftWidth = mLeftWidth,
                         .rightWidth = mRightWidth,
                         .thick = mThick,
                         .isGenDirty = true});
}

void LineMeshGenerator::AddWithWidth(Vec3 pos, float lw, float rw) {
    // No rebuild yet, as `Add` does that if it accepts the point. The new widths already count for
    // its distance check.
    UpdateWidth(lw, rw, false);
    Add(pos);
}

void LineMeshGenerator::RemoveAt(int index) {
    if (CheckIndex(index, false)) positions.RemoveAt(index);
    // Flags two points on either side of the gap: removing index 3 flags 1 to 4. Indices beyond
    // the ends are ignored, and the rebuild is left to the next `Generate`.
    for (int near = index - 2; near <= index + 1; ++near) SetGenDirty(near, true);
}

void LineMeshGenerator::Clear() {
    positions.clear();
    tempPostions.clear();
    SetIsDirty(true);
    // `Generate` returns early on an empty line and would leave the old ribbon showing.
    mesh.Clear();
}

void LineMeshGenerator::SimplePositions() {
    for (int i = 1; i < Count(); ++i) {
        if (glm::distance(positions[i].pos, positions[0].pos) <= kSamePlace) RemoveAt(i);
    }
}

void LineMeshGenerator::Generate() {
    SimplePositions();
    // One point has no direction. `_isDirty` stays set, so the sides are rebuilt in full once a
    // second point is there.
    if (Count() < 2) return;
    // The order matters: this step flags the points whose sides the next one must rebuild, and the
    // mesh is written from both results.
    const bool turned = UpdateFrames();
    const bool spread = UpdateSides();
    WriteMesh();
    if (turned || spread) mesh.Upload();
    _isDirty = false;
}

bool LineMeshGenerator::UpdateFrames() {
    const int last = Count() - 1;
    const auto update = [&](int i) {
        // At the ends the point stands in for its missing neighbour.
        positions[i].UpdateNormalAndTangent(positions[std::max(i - 1, 0)], positions[std::min(i + 1, last)]);
        positions[i].isGenDirty = true;
    };
    bool changed = false;
    for (int i = 0; i <= last; ++i) {
        if (!positions[i].isPosDirty) continue;
        changed = true;
        update(i);
        // An inner point is also a neighbour to those beside it, so their directions are worked
        // out again too.
        if (i == 0 || i == last) continue;
        if (i > 1) update(i - 1);
        if (i < last - 1) update(i + 1);
    }
    return changed;
}

bool LineMeshGenerator::UpdateSides() {
    bool changed = false;
    for (MyVector3& point : positions) {
        if (!point.isGenDirty && !_isDirty) continue;
        point.GenerateOtherPositions();
        changed = true;
    }
    return changed;
}

void LineMeshGenerator::WriteMesh() {
    mesh.vertices.clear();
    mesh.uv.clear();
    mesh.triangles.clear();
    for (const MyVector3& point : positions) {
        // At a length of 32 this is 0.5. Beyond 64 it exceeds 1 and is clamped on upload, so the
        // rest of the ribbon repeats the texture's edge.
        const float v = point.lengthInAll / kTextureLength;
        mesh.vertices.insert(mesh.vertices.end(), {point.leftPos, point.rightPos, point.pos, point.leftThickPos,
                                                   point.rightThickPos, point.centerThickPos});
        mesh.uv.insert(mesh.uv.end(), {{0, v}, {1, v}, {0.5f, v}, {0, 0}, {1, 1}, {0, 0}});
    }
    for (int segment = 0; segment < Count() - 1; ++segment) {
        for (const int offset : kSegmentIndices) mesh.triangles.push_back(segment * kVerticesPerPoint + offset);
    }
}

Vec3 LineMeshGenerator::GetProgressPosition(float percent) const {
    if (Count() <= 2) return Vec3(0);
    const float target = positions.back().lengthInAll * percent;
    for (auto point = positions.rbegin(); point != positions.rend(); ++point) {
        // Searches from the end for the last point before the target and goes on from there. With
        // lengths 0, 10 and 20, a `percent` of 0.75 gives 15: the point at 10, then 5 along its
        // `forward`. If no length lies below the target, as at 0, the result is the origin.
        if (point->lengthInAll < target) return point->pos + point->forward * (target - point->lengthInAll);
    }
    return Vec3(0);
}

}  // namespace VantorToolKit
