#pragma once

#include "Scripts/Character.h"

/// The hero's companion. It chases `target` and bobs, until a script freezes it and flies it by hand.
class Bee final : public Character {
public:
    static inline Ref<Bee> Instance;

    /// The hero's "BeeTarget" from the start of the scene.
    Ref<Node> target;
    bool isFreezed = false;
    float speed = 2.8f;
    float fluctuationsY = 0.5f;
    List<AudioClip> beeACList;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// Buzzes.
    void ActiveBee();

    /// Both flights leave the bee frozen.
    Routine C_MoveTowards(Vec2 endPos, float seconds);
    /// The middle of the way is pulled aside by `direction * force`.
    Routine C_CurvedMoveTowards(Vec2 endPos, Vec2 direction, float force, float seconds);

private:
    Routine C_Bob();

    Ref<Node> playerT;
    Ref<Node> beeT;
    Ref<AudioSource> audioSource;
    RoutineHandle bobbing;
};
