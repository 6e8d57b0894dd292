/*
 * Plays a timed sequence on the keeper's and the door's rigs, then hands the yard to the player.
 * Skipping and watching to the end go through the same method, so both leave the rigs, the camera
 * and the hero alike. Start puts the hero's own rig out of sight, and that method brings it back.
 */
#include "Scripts/Game.h"

/// The arrival, which can be skipped: prisoners are marched across the yard and the key keeper lets them in.
class StartCutsceneLVL6 final : public Component {
public:
    void Describe(Fields& fields) override {
        FIELDS(keyKepperSA, prisonersSA, doorSA, nightButterflySA, skipButton, skipButtonSG);
        FIELDS(cameraMovement, startPoint, startCutsceneCanvas);
    }

    void Start() override {
        cutscene = StartRoutine(ActionCutscene());
        player = Player::Instance;
        playerSA = player->node->GetInChildren<Skeleton>();
        playerSA->node->SetActive(false);  // the prisoners' rig shows him watching
        playerCursor = PlayerCursor::Instance;
        playerCursor->CanvasCast(true);
        skipButton->onClick.Add(this, &StartCutsceneLVL6::SkipCutsceneButtonClick);
        skipButton->node->SetLocalScale(kSkipButtonSize);
    }

    // Runs on a click and as the last step of ActionCutscene, so it sets the end state outright,
    // whatever point the sequence has reached.
    void SkipCutsceneButtonClick() {
        // Comes first, or a step still waiting could play the door or the keeper over the idle
        // poses set below.
        cutscene.Stop();
        StartRoutine(Hide());
        cameraMovement->targetT = player->node;
        player->NewPath(startPoint->Position());
        playerCursor->CanvasCast(false);

        keyKepperSA->Play(0, "idle");
        doorSA->Play(0, "idle");
        prisonersSA->node->Destroy();
        playerSA->node->SetActive(true);
        nightButterflySA->Play(0, "flyaway");
    }

private:
    static constexpr float kSkipButtonSize = 1.5f;

    Routine ActionCutscene() {
        co_await Seconds(13);  // the march
        const TrackEntry look = keyKepperSA->Play(0, "show");
        keyKepperSA->Queue(0, "offer", false);  // he dangles his key over them
        // Waits for "show" alone, so the door starts to open while "offer" follows on the keeper's
        // track.
        co_await look;
        co_await doorSA->Play(0, "open");
        co_await Seconds(4);  // they file in
        co_await doorSA->Play(0, "close");
        co_await keyKepperSA->Play(0, "hide");
        SkipCutsceneButtonClick();
    }

    Routine Hide() {
        // A second click during the fade would run the ending again, on a prisoners' node already
        // destroyed.
        skipButton->interactable = false;
        co_await C_AlphaChange(skipButtonSG, 0, 1);
        startCutsceneCanvas->SetActive(false);
    }

    Ref<Skeleton> keyKepperSA, prisonersSA, doorSA, nightButterflySA;
    Ref<Button> skipButton;
    Ref<Skeleton> skipButtonSG;
    Ref<CameraMovement> cameraMovement;
    Ref<Node> startPoint;
    Ref<Node> startCutsceneCanvas;

    Ref<Player> player;
    Ref<Skeleton> playerSA;
    Ref<PlayerCursor> playerCursor;
    RoutineHandle cutscene;
};
COMPONENT(StartCutsceneLVL6);
