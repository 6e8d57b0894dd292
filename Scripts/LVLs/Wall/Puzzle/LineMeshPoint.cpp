/*
 * Works out the frame and the outline of one point of the ribbon. UpdateNormalAndTangent has to
 * run first, and along the line from its start, because it reads the previous point's tangent and
 * running length. GenerateOtherPositions then offsets the point by the normals left there. Each of
 * the two clears its own stale flag, while ToString writes the stored values as they are, stale or
 * not.
 */
#include <iomanip>

#include "Scripts/LVLs/Wall/Puzzle/LineMeshGenerator.h"

namespace VantorToolKit {
namespace {

constexpr float kShortest = 1e-5f;

// Gives a unit vector, or exactly zero for one too short to divide by, which lets IsZero compare
// without a tolerance.
Vec3 Direction(Vec3 v) {
    const float length = glm::length(v);
    return length > kShortest ? v / length : Vec3(0);
}

bool IsZero(Vec3 direction) {
    return direction == Vec3(0);
}

std::string TextOf(Vec3 v) {
    return Concat(std::fixed, std::setprecision(2), "(", v.x, ", ", v.y, ", ", v.z, ")");
}

// Puts no quotes around the value, so an object that is already text nests as it is.
std::string Json(const char* name, const auto& value) {
    return Concat(std::boolalpha, '"', name, "\":", value);
}

std::string Object(std::initializer_list<std::string> members) {
    std::string text;
    for (const std::string& member : members) text += (text.empty() ? "{" : ",") + member;
    return text + "}";
}

std::string Json(const char* name, Vec3 v) {
    return Json(name, Object({Json("x", v.x), Json("y", v.y), Json("z", v.z)}));
}

}  // namespace

void LineMeshGenerator::MyVector3::UpdateNormalAndTangent(const MyVector3& previous, const MyVector3& next) {
    const auto where = [&] { return Concat(TextOf(previous.pos), " -> ", TextOf(pos), " -> ", TextOf(next.pos)); };
    const Vec3 in = Direction(pos - previous.pos);
    forward = Direction(next.pos - pos);

    // A corner from (1, 0, 0) to (0, 1, 0) gives about (0.71, 0.71, 0), and so the normal (-0.71,
    // 0.71, 0). At an end of the line one of the two is zero and the other decides alone.
    tangent = Direction(in + forward);
    if (IsZero(tangent) && IsZero(in)) {
        Log::Error("---> tangent is ZERO \n" + where());
    } else if (IsZero(tangent)) {
        tangent = previous.tangent;  // the line doubles back on itself
    }

    normal = Direction({-tangent.y, tangent.x, 0});
    if (IsZero(normal)) Log::Error("---> normal is ZERO\n" + where());
    leftNormal = normal;
    rightNormal = -normal;
    isPosDirty = false;
    // The first point is its own previous, so it adds nothing and keeps the length it has.
    lengthInAll = previous.lengthInAll + glm::distance(pos, previous.pos);
}

void LineMeshGenerator::MyVector3::GenerateOtherPositions() {
    const Vec3 depth(0, 0, thick);
    leftPos = pos + leftNormal * leftWidth;
    rightPos = pos + rightNormal * rightWidth;
    centerThickPos = pos + depth;
    leftThickPos = leftPos + depth;
    rightThickPos = rightPos + depth;
    isGenDirty = false;
}

std::string LineMeshGenerator::MyVector3::ToString() const {
    return TextOf(pos) + "\n" +
           Object({Json("index", index), Json("pos", pos), Json("tangent", tangent), Json("forward", forward),
                   Json("normal", normal), Json("leftNormal", leftNormal), Json("rightNormal", rightNormal),
                   Json("isPosDirty", isPosDirty), Json("leftWidth", leftWidth), Json("rightWidth", rightWidth),
                   Json("thick", thick), Json("leftPos", leftPos), Json("rightPos", rightPos),
                   Json("centerThickPos", centerThickPos), Json("leftThickPos", leftThickPos),
                   Json("rightThickPos", rightThickPos), Json("isGenDirty", isGenDirty),
                   Json("lengthInAll", lengthInAll)});
}

}  // namespace VantorToolKit
