/*
 * Plays the scene that follows a touch of the stone. C_Action walks the hero round it and releases
 * him, while C_MagicDot runs on its own and moves the dot after him through Follow. Either the
 * dot's time runs out and the collider opens for another go, or he comes near the ghost and
 * C_Encounter plays, after which the collider stays shut. The field speed links the routines:
 * C_SpeedChange alters it while Follow reads it.
 */
#include "Scripts/LVLs/Mill/CameraOffset.h"

/// The magic stone. It wakes a dot of light that follows Quorin for a while, and calls the ghost if it gets near.
class GhotsEasterEggTriggerMill final : public ActionObjectBee {
public:
    Ref<Skeleton> ghotsEasterEggSA;
    Ref<Skeleton> magicStoneSA;
    /// From the stone: where he comes and goes, and where he touches it.
    List<Vec2> pathPosArray;
    Ref<Skeleton> magicDotSA;
    /// The dot's place above the stone, and then above him.
    Vec2 offset{0, 3};
    float speed = 3;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(ghotsEasterEggSA, magicStoneSA, pathPosArray, magicDotSA, offset, speed);
    }
    void Start() override {
        ActionObjectBee::Start();
        ghotsEasterEggSA->node->SetActive(false);
        magicDotSA->node->SetActive(false);
    }
    void StartAction() override {
        goCollider->SetEnabled(false);
        StartRoutine(C_Action());
    }

private:
    static constexpr int kAchievement = 8;
    static constexpr int kStoneBehindHero = -2;
    static constexpr float kDotSeconds = 25;
    static constexpr float kGhostReach = 12;
    static constexpr float kGhostHeight = 10;

    Routine C_Action() {
        player->Freez();
        const Vec2 stone = magicStoneSA->node->Position();
        co_await player->C_MoveTowards(stone + pathPosArray[0]);
        // Changed once he stands at the first point and put back when he has returned there, so
        // the stone lies behind him for the whole touch.
        const int stoneOrder = std::exchange(magicStoneSA->sortingOrder, kStoneBehindHero);
        co_await player->C_MoveTowards(stone + pathPosArray[1]);
        player->FaceRight();
        co_await playerSA->Play(1, "magic_stone");

        // Kept and not awaited here, because the dot has to appear 3 seconds into the glow; the
        // routine waits for its end further down.
        const TrackEntry glow = magicStoneSA->Play(0, "play");
        co_await Seconds(3);
        magicDotSA->node->SetPosition(stone + offset);
        magicDotSA->node->SetActive(true);
        co_await magicDotSA->Play(0, "show");

        speed = 1;
        StartRoutine(C_MagicDot());
        co_await glow;
        co_await player->C_MoveTowards(stone + pathPosArray[0]);
        StartRoutine(C_SpeedChange(3, 1));
        magicStoneSA->sortingOrder = stoneOrder;
        player->UnFreez();
    }

    Routine C_MagicDot() {
        for (float age = Time::Delta(); age < kDotSeconds; age += Time::Delta()) {
            Follow();
            // The encounter ends by releasing him, so it must not begin inside another action.
            if (!player->isFreezed &&
                Distance(playerSA->node->Position(), ghotsEasterEggSA->node->Position()) < kGhostReach) {
                co_await C_Encounter();
                co_return;
            }
            co_await NextFrame();
        }
        co_await magicDotSA->Play(0, "hide");
        magicDotSA->node->SetActive(false);
        goCollider->SetEnabled(true);
    }

    Routine C_Encounter() {
        player->Freez();
        // He stands still by now, so half a second more of following lets the dot draw in towards
        // its place above him.
        co_await Tween(0.5f, [&](float) { Follow(); });
        co_await magicDotSA->Play(0, "use");
        magicDotSA->node->SetActive(false);

        playerSA->Play(1, "look_up_start");
        // The camera routine takes a target and not a step: from an offset of 2 it goes to 10, and
        // this saved value brings it back to 2.
        const float startY = CameraMovement::Instance->offset.y;
        co_await C_CameraOffsetY(kGhostHeight, 1);
        co_await Seconds(0.3f);
        ghotsEasterEggSA->node->SetActive(true);
        co_await ghotsEasterEggSA->Play(0, "play");
        ghotsEasterEggSA->node->SetActive(false);
        co_await C_CameraOffsetY(startY, 1);

        AchievementsManager::Instance->TakeAchievements(kAchievement);
        player->UnFreez();
    }

    void Follow() {
        Node& dot = *magicDotSA->node;
        // Covers a share of the remaining way: at speed 3 and 60 frames a second that is 0.05, so
        // a gap of 2 shrinks to 1.9. The clamp keeps a long frame from overshooting.
        dot.SetPosition(Lerp(dot.Position(), playerSA->node->Position() + offset, Clamp01(Time::Delta() * speed)));
    }

    Routine C_SpeedChange(float endSpeed, float seconds) {
        return C_FieldChange(this, &GhotsEasterEggTriggerMill::speed, endSpeed, seconds);
    }
};

COMPONENT(GhotsEasterEggTriggerMill);
