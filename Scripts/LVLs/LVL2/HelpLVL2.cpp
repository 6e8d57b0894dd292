/*
 * Walks through the two hints in one routine, polling the hero's speed and then the cursor's zoom
 * once a frame.
 */
#include "Scripts/Game.h"

/// Teaches running, then zooming. Each hint stays until the player has tried it.
class HelpLVL2 final : public Help {
public:
    void Start() override {
        aiPath = Player::Instance->node->Get<PathFollower>();
        playerCursor = PlayerCursor::Instance;
        for (Skeleton* hint : helpSAArray) hint->SetAlpha(0);
        StartRoutine(C_StartPhase());
    }

private:
    static constexpr int kRunHint = 0;
    static constexpr int kZoomHint = 1;
    static constexpr float kRunHintDelay = 7;
    static constexpr float kZoomHintDelay = 2;

    Routine C_StartPhase() {
        co_await Seconds(kRunHintDelay);
        // The wait below looks at the present speed alone: a run that ended before the hint came
        // does not count, while one still going fades it out again at once.
        AlphaChange(helpSAArray[kRunHint], 1);
        while (aiPath->maxSpeed != Player::kRunSpeed) co_await NextFrame();
        AlphaChange(helpSAArray[kRunHint], 0);

        co_await Seconds(kZoomHintDelay);
        AlphaChange(helpSAArray[kZoomHint], 1);
        while (!playerCursor->isZoom()) co_await NextFrame();
        AlphaChange(helpSAArray[kZoomHint], 0);
    }

    Ref<PathFollower> aiPath;
    Ref<PlayerCursor> playerCursor;
};
COMPONENT(HelpLVL2);
