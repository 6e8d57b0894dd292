#pragma once

#include "Scripts/LVLs/LVL3/FlyFrogPuzzleLVL3.h"

/// The close-up of the frog. It eats each fly that is tapped, and after the last one it leaves the snail.
class FrogPuzzleLVL3 final : public Puzzle {
public:
    struct Fly {
        Ref<Node> transform;
        /// Empty for a fly that sits still.
        Ref<FlyFrogPuzzleLVL3> flyFrogPuzzle;
    };

    static constexpr int kAchievement = 2;

    Ref<Node> puzzleTriggerGO;
    Ref<Node> tongueTargetT;
    Ref<Skeleton> frogSG;
    Ref<Node> bodyT;
    Ref<Node> eyeT;
    float lookForce = 100;
    /// The common fly, then the rare one.
    List<Ref<Node>> flyTPrefs;
    Ref<Node> flysT;
    List<Fly> flyList;
    int catchCount = 0;
    /// A tap on it is a miss.
    Ref<Image> bgImage;
    Ref<Node> swarmGO;
    Ref<Skeleton> frogSA;
    Ref<Collider> snailItemCollider;
    List<AudioClip> catchFlyACList;

    void Describe(Fields& fields) override;
    void Update() override;

    void CatchFly(int flyIndex);
    void Missed();

private:
    void PreparePuzzle() override;
    void FlyPreppare(Ref<Node> flyTPref, int index);
    void Lean(Node& part, Vec2 restPos, float force) const;

    Routine CatchFlyAction(int flyIndex);
    Routine Win();

    Ref<Node> cursorT;
    Vec2 bodyStartLPos{0};
    Vec2 eyeStartLPos{0};
    bool isAchievements = true;
    Ref<AchievementsManager> achievementsManager;
};
