#pragma once

#include <glm/vec3.hpp>

#include "Engine/Engine.h"

namespace VantorToolKit {

/// A ribbon lies in the x-y plane; z is its thickness.
using Vec3 = glm::vec3;

/// Builds a flat ribbon along a line that is drawn point by point, smoothing its newest stretch as it grows.
class LineMeshGenerator {
public:
    /// One point of the smoothed line.
    struct MyVector3 {
        /// How many points the line had when this one was appended.
        int index = 0;
        Vec3 pos{0};
        /// Halfway between the directions in and out.
        Vec3 tangent{0};
        Vec3 forward{0};
        Vec3 normal{0};
        Vec3 leftNormal{0};
        Vec3 rightNormal{0};
        /// It has moved, and its directions are stale.
        bool isPosDirty = false;
        float leftWidth = 0;
        float rightWidth = 0;
        float thick = 0;
        Vec3 leftPos{0};
        Vec3 rightPos{0};
        Vec3 centerThickPos{0};
        Vec3 leftThickPos{0};
        Vec3 rightThickPos{0};
        /// Its side and thickness positions are stale.
        bool isGenDirty = false;
        /// From the first point of the line to this one.
        float lengthInAll = 0;

        /// At an end of the line, the point is its own neighbour.
        void UpdateNormalAndTangent(const MyVector3& previous, const MyVector3& next);
        void GenerateOtherPositions();
        /// Its position, then all of it as JSON.
        std::string ToString() const;
    };

    /// Six vertices for each point, and four triangles for each segment.
    struct Mesh {
        List<Vec3> vertices;
        List<Vec2> uv;
        List<int> triangles;
        /// What shows it, if anything.
        Ref<MeshRenderer> renderer;

        void Upload() const;
        void Clear();
    };

    /// The smoothed line.
    List<MyVector3> positions;
    /// The points as they were added.
    List<Vec3> tempPostions;
    /// Samples of the curve for each added point.
    int smoothStep = 4;
    Mesh mesh;

    LineMeshGenerator() = default;
    LineMeshGenerator(float left, float right, float thick) : mLeftWidth(left), mRightWidth(right), mThick(thick) {}

    /// Samples the Bézier curve that has these control points, `smoothness` times for each of them.
    static List<Vec3> MakeSmoothCurve(const List<Vec3>& arrayToCurve, float smoothness);

    /// The widths and the thickness are given to the points that are added from now on.
    float leftWdith() const { return mLeftWidth; }
    float rightWidth() const { return mRightWidth; }
    float thick() const { return mThick; }
    void SetLeftWdith(float value) { mLeftWidth = value; }
    void SetRightWidth(float value) { mRightWidth = value; }
    void SetThick(float value);
    void UpdateWidth(float lw, float rw, bool shouldGen);

    bool isDirty() const { return _isDirty; }
    /// True rebuilds the sides of every point.
    void SetIsDirty(bool value);
    void SetGenDirty(int inx, bool isGenDirty);

    int Count() const { return positions.Count(); }
    int VertexCount() const;
    /// Counts indices, three to a triangle.
    int TriangleCount() const;
    bool CheckIndex(int index, bool logError) const;

    /// Zero for a bad index, which is logged.
    Vec3 operator[](int index) const;
    void Set(int index, Vec3 pos);

    /// A point no farther from the last than the ribbon is wide is ignored.
    void Add(Vec3 pos);
    void AddWithWidth(Vec3 pos, float lw, float rw);
    void RemoveAt(int index);
    void Clear();

    /// Brings the mesh up to date with the line.
    void Generate();
    /// Drops points that lie on the first one.
    void SimplePositions();

    /// The place at a share of the line's length; zero at its very start, and for a line of fewer than three points.
    Vec3 GetProgressPosition(float percent) const;

private:
    void Append(Vec3 pos);
    /// Both tell whether anything was stale.
    bool UpdateFrames();
    bool UpdateSides();
    void WriteMesh();

    float mLeftWidth = 0;
    float mRightWidth = 0;
    float mThick = 0;
    bool _isDirty = false;
};

}  // namespace VantorToolKit
