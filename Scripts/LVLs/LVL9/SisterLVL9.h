#pragma once

#include "Scripts/Game.h"

/// The hero's sister, who walks straight after her `target` until a script freezes her.
class SisterLVL9 final : public Character {
public:
    static inline Ref<SisterLVL9> Instance;

    Ref<Node> target;
    Ref<Skeleton> sisterSA;
    float speed = 2.8f;
    bool isFreezed = false;

    void Describe(Fields& fields) override { FIELDS(target, Optional(sisterSA), speed, isFreezed); }
    void Awake() override;
    void Start() override;
    void Update() override;

    void Freez();
    void UnFreez();

private:
    Ref<Node> playerT;
    bool isMove = false;
};
