/*
 * Runs one camera move out and back while the hero stands frozen. The vertical offset and the view
 * size change in parallel routines, and only the size change is awaited, so it has to last at
 * least as long as the offset change.
 */
#include "Scripts/LVLs/Mill/CameraOffset.h"

/// The signboard that shows the mill. Quorin looks up, and the view draws back until all of it is seen.
class TabletTriggerMill final : public ActionObjectBee {
public:
    void Start() override {
        ActionObjectBee::Start();
        cameraMovement = CameraMovement::Instance;
    }
    void StartAction() override { StartRoutine(C_Action()); }

private:
    static constexpr float kFarOffset = 35;
    static constexpr float kFarSize = 38;
    static constexpr float kReturnSeconds = 5;

    Routine C_Action() {
        player->Freez();
        playerSA->Play(1, "look_up_start");
        co_await Seconds(0.3f);

        // Both are read before the first change starts, since the way back ends at them.
        const float startY = cameraMovement->offset.y;
        const float startSize = cameraMovement->orthographicSize;
        // The offset arrives after 3 seconds, while the size takes 10 and sets the pace.
        StartRoutine(C_OffsetChange(kFarOffset, 3));
        co_await C_OrthographicSizeChange(kFarSize, 10);
        co_await Seconds(1);

        StartRoutine(C_OffsetChange(startY, kReturnSeconds));
        co_await C_OrthographicSizeChange(startSize, kReturnSeconds);
        player->UnFreez();
    }

    Routine C_OffsetChange(float endY, float seconds) { return C_CameraOffsetY(endY, seconds, Easing::InSine); }
    Routine C_OrthographicSizeChange(float endSize, float seconds) {
        return C_FieldChange(cameraMovement, &CameraMovement::orthographicSize, endSize, seconds);
    }

    Ref<CameraMovement> cameraMovement;
};

COMPONENT(TabletTriggerMill);
