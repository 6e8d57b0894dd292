#pragma once

#include "Scripts/Game.h"

/// A stretch of a runner's scenery, which is dealt anew each time that it comes round.
class RunnerSection : public Component {
public:
    Ref<Node> cloudsT;

    void Describe(Fields& fields) override { FIELDS(cloudsT); }
    void Awake() override;

    virtual void PrepareSection() = 0;
    /// For the stretch in which a run begins.
    virtual void PrepareFirstSection() { PrepareSection(); }

    /// At least one of the indices below `indexCount`, in ascending order.
    static List<int> IndexList(int indexCount);

protected:
    /// Whole numbers, up to that far from the centre either way.
    static Vec2 RandomPlace(glm::ivec2 reach);
    /// Switches some of the pieces on and the rest off, and returns the former.
    static List<Ref<Node>> ShowSome(const List<Ref<Node>>& pieces);
    void ScatterClouds(glm::ivec2 reach);

private:
    List<Ref<Node>> cloudTList;
};
