/*
 * Deals a section's scenery at random: IndexList picks which pieces show, ShowSome switches them,
 * and ScatterClouds places the clouds among them.
 */
#include "Scripts/LVLs/CaveInsideCity/Puzzle/RunnerSection.h"

#include <numeric>

// Not in `Start`, which comes after the first opening and would deal obstacles over the runner's starting place.
void RunnerSection::Awake() {
    cloudTList = cloudsT->Children();
    PrepareSection();
}

List<int> RunnerSection::IndexList(int indexCount) {
    List<int> indices(indexCount);
    std::iota(indices.begin(), indices.end(), 0);
    // Drops at most indexCount - 1, as the upper bound is excluded: of four indices, one to four
    // remain.
    for (int drops = Random::Range(0, indexCount); drops > 0; --drops) {
        indices.RemoveAt(Random::Range(0, indices.Count()));
    }
    return indices;
}

Vec2 RunnerSection::RandomPlace(glm::ivec2 reach) {
    // Drawn in its own statement, since the evaluation order of function arguments is not fixed.
    const int x = Random::Range(-reach.x, reach.x);
    return Vec2(x, Random::Range(-reach.y, reach.y));
}

List<Ref<Node>> RunnerSection::ShowSome(const List<Ref<Node>>& pieces) {
    for (Node* piece : pieces) piece->SetActive(false);
    List<Ref<Node>> shown;
    for (const int index : IndexList(pieces.Count())) shown.emplace_back(pieces[index])->SetActive(true);
    return shown;
}

void RunnerSection::ScatterClouds(glm::ivec2 reach) {
    for (Node* cloud : ShowSome(cloudTList)) cloud->SetLocalPosition(RandomPlace(reach));
}
