#pragma once

#include "Scripts/Game.h"
#include "Scripts/Misc/Help/TapRhythm.h"

/// The big bad bee. Pestered once, he lights his lamp and looks about; pestered again before he has settled, he lashes
/// out and knocks his keys off their nail.
class BadBigSleepBeeLVL9 final : public ActionObjectBee {
public:
    Ref<Skeleton> badBigSleepSA;
    Ref<Node> keyT;
    Ref<Node> circleTargetBeeT;
    Ref<Collider> getKeyBeeCollider;
    Ref<Collider> quorinBedCollider;
    Ref<SpriteRenderer> roomShadowSR;
    Ref<Button> bonusButton;
    /// Asks for the second tap while he is awake.
    Ref<TapRhythm> tapRhythm;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    void HandleEvent(const TrackEntry& entry, const std::string& event);
    void SetLight(bool isOn);

    Routine Action();
    Routine ActionKey();
    Routine C_Pester(float seconds);
    Routine ShowKey();
    void ReleaseInBed();

    /// While he is awake and another tap would make him lash out.
    void InviteTap(bool isInviting);

    Ref<ActiveAreaIcon> activeAreaIcon;
    float beeDefSpeed = 0;
    /// The first wake-up, while it runs.
    RoutineHandle wakeUp;
};
