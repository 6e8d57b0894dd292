#pragma once

#include "Scripts/Game.h"

/// The signpost with a bridge code on each face. The first use uncovers it, and each later one turns it over.
class PointerLVL3 final : public ActionObject {
public:
    static constexpr int kUnused = 0;
    static constexpr int kFront = 1;
    static constexpr int kBack = 2;

    Ref<Skeleton> pointerSA;
    int state = kUnused;
    Ref<Node> frontPointerButtonGO;
    Ref<Node> backPointerButtonGO;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine C_Action();
    Routine ChangeSide();
};
