#pragma once

#include <optional>

#include "Scripts/ActionObject/IActionObject.h"
#include "Scripts/Character.h"
#include "Scripts/Misc/Sound/FootstepsSound.h"

/// Quorin. He walks to the scene's "Target", which taps and scripts move, and acts on arrival.
/// Track 0 of his skeleton loops his idle; track 1 carries walking and gestures over it.
class Player final : public Character {
public:
    static constexpr float kWalkSpeed = 3;
    static constexpr float kRunSpeed = 5;

    static inline Ref<Player> Instance;

    Ref<Node> targetT;
    Ref<Skeleton> skeletonAnimation;
    bool isFreezed = false;
    bool isMove = false;
    bool canRun = true;
    /// The idle loop, then the one-offs that he plays when left alone.
    List<std::string> idleAnimNameList{"idle1", "idle2", "idle3"};
    /// Walking, then running.
    List<std::string> moveAnimNameList{"walk", "run"};

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// Sends him to a point, or stops him without one; `aObject` acts when he arrives. While he is frozen he obeys only
    /// a cutscene, and an object that does not hide acts at once.
    void NewPath(std::optional<Vec2> newPath, IActionObject* aObject = nullptr, bool isCutescens = false);
    void CompletePath();
    void ActivationObject();
    void Run();
    void Walk();

    /// Takes him out of the player's hands; `isHide` also hides his skeleton.
    void Freez(bool isHide = false);
    void UnFreez();
    /// Walks him there in a straight line, on the bands or off them, and leaves him frozen.
    Routine C_MoveTowards(Vec2 endPos);

    void SetAnimation(List<std::string> newIdleAnimNameList, List<std::string> newMoveAnimNameList, bool isClearTracks);
    void SkeletonAnimationChange(Ref<Skeleton> newSA);

private:
    void LoopIdle();
    void LoopGait();
    void PlayOneOff(const std::string& animation);
    void Halt();
    Routine C_IdleOneOffs();

    Ref<PathFollower> aIPath;
    Ref<IActionObject> actionObject;
    Ref<FootstepsSound> footStepsSound;
    RoutineHandle idleOneOffs;
};

/// Whether it is the hero's own collider, the one that zones react to.
inline bool IsPlayer(const Collider& collider) {
    return collider.node->tag == "Player";
}
