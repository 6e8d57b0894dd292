/*
 * Simulates a hanging chain at the fixed time step and copies its points to the line renderer.
 * Start lays the segments along the straight line between the two ends. Each step then moves them
 * by their inertia and a downward pull, and repeated constraint passes bring neighbours back to
 * the rest distance.
 */
#include "Engine/Engine.h"

/// A slack rope between two points: a Verlet chain, drawn by the line renderer on its node.
class Rope final : public Component {
public:
    Ref<Node> StartPoint;
    Ref<Node> EndPoint;
    /// The rest distance between neighbouring segments.
    float ropeSegLen = 0.25f;
    /// The number of segments.
    int segmentLength = 35;
    float lineWidth = 0.1f;
    int constraintsCount = 50;

    void Describe(Fields& fields) override {
        FIELDS(StartPoint, EndPoint, ropeSegLen, segmentLength, lineWidth, constraintsCount);
    }

    void Start() override {
        lineRenderer = node->Get<LineRenderer>();
        lineRenderer->useWorldSpace = true;
        // segmentLength has to be at least 1, as ApplyConstraint reads a first and a last segment.
        for (int k = 1; k <= segmentLength; ++k) {
            const Vec2 point =
                Lerp(StartPoint->Position(), EndPoint->Position(), static_cast<float>(k) / segmentLength);
            // Equal positions mean that the segment starts at rest.
            ropeSegments.push_back({point, point});
        }
        DrawRope();
    }

    void FixedUpdate() override {
        Simulate();
        DrawRope();
    }

private:
    struct RopeSegment {
        Vec2 posNow;
        Vec2 posOld;
    };

    static constexpr Vec2 kPull{0, -1};

    void Simulate() {
        for (int i = 1; i < ropeSegments.Count(); ++i) {
            RopeSegment& segment = ropeSegments[i];
            // No speed is stored: the last step's displacement serves as the velocity, so whatever
            // the constraints shift also changes the motion.
            const Vec2 velocity = segment.posNow - segment.posOld;
            segment.posOld = segment.posNow;
            segment.posNow += velocity + kPull * Time::kFixedDelta;
        }
        // One pass settles a pair but disturbs its neighbours, so more passes make a stiffer rope
        // at a higher cost.
        for (int pass = 0; pass < constraintsCount; ++pass) ApplyConstraint();
    }

    void ApplyConstraint() {
        const int last = ropeSegments.Count() - 1;
        // The ends are pinned anew in each pass, because they follow moving nodes and the loop
        // below also shifts the last one.
        ropeSegments[0].posNow = StartPoint->Position();
        ropeSegments[last].posNow = EndPoint->Position();
        for (int i = 0; i < last; ++i) {
            Vec2& a = ropeSegments[i].posNow;
            Vec2& b = ropeSegments[i + 1].posNow;
            // Positive when the pair is too far apart, negative when too close. With a at 1, b at
            // 0 and a rest length of 0.25, the change is 0.75; halved, it puts them at 0.625 and
            // 0.375.
            const Vec2 change = Normalized(a - b) * (Distance(a, b) - ropeSegLen);
            // The first segment is pinned, so its neighbour takes the whole correction.
            const float shareOfA = i == 0 ? 0 : 0.5f;
            a -= change * shareOfA;
            b += change * (1 - shareOfA);
        }
    }

    void DrawRope() {
        lineRenderer->width = lineWidth;
        lineRenderer->points.clear();
        for (const RopeSegment& segment : ropeSegments) lineRenderer->points.push_back(segment.posNow);
    }

    Ref<LineRenderer> lineRenderer;
    List<RopeSegment> ropeSegments;
};

COMPONENT(Rope);
