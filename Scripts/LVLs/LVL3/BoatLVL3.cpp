#include "Scripts/Game.h"

/// The ferry's boat. From the moment the hero's foot is aboard he sways with the hull, about his feet, so that he
/// rides its dip and rocking instead of hanging still above a boat that moves under him.
class BoatLVL3 final : public Component {
public:
    Ref<Skeleton> hullSA;
    std::string hullBone = "boat";

    void Describe(Fields& fields) override { FIELDS(hullSA, hullBone); }

    void OnTriggerEnter(Collider& other) override {
        if (other.node->tag != "PlayerFoot" || riderT) return;
        riderT = Player::Instance->skeletonAnimation->node;
        riderRestT = Affine::Of(riderT->LocalPosition(), riderT->LocalAngle(), riderT->LocalScale());
        hullAtBoarding = hullSA->BoneToWorld(hullBone);
    }

    void OnTriggerExit(Collider& other) override {
        if (other.node->tag != "PlayerFoot" || !riderT) return;
        Place(riderRestT);
        riderT = {};
    }

    // After the animation step has posed the hull, and after the hero's own walk has placed him.
    void LateUpdate() override {
        if (!riderT) return;
        const Affine sway = hullSA->BoneToWorld(hullBone) * hullAtBoarding.Inverse();
        const Affine parent = riderT->Parent()->LocalToWorld();
        const Vec2 feet = parent * riderRestT.origin;
        // Only the turn and the shift of the hull: its squash under his weight is not his.
        const Affine rigid = Affine::Of(sway * feet, sway.Angle()) * Affine::Of(-feet);
        Place(parent.Inverse() * rigid * parent * riderRestT);
    }

private:
    void Place(const Affine& local) {
        riderT->SetLocalPosition(local.origin);
        riderT->SetLocalAngle(local.Angle());
        riderT->SetLocalScale(riderRestT.Scale());
    }

    Ref<Node> riderT;
    Affine riderRestT;
    Affine hullAtBoarding;
};
COMPONENT(BoatLVL3);
