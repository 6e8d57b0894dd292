/*
 * Walks the hero into the booth, plays the shot, opens the picture window and leads him back out.
 * The window is a separate puzzle, which picks a random sprite as it is being opened.
 */
#include "Scripts/LVLs/CaveInsideCity/StallCaveInsideCity.h"

/// Takes the hero's picture and shows it. He stays frozen until the picture is closed.
class PhotoBoothCaveInsideCity final : public StallCaveInsideCity {
public:
    Ref<Puzzle> puzzle;

    void Describe(Fields& fields) override {
        StallCaveInsideCity::Describe(fields);
        FIELDS(puzzle);
    }

private:
    static constexpr float kCurtainDelay = 0.3f;
    static constexpr float kPause = 0.5f;

    Routine C_Action() override {
        // Read before C_StepUp moves him, because this is the spot he returns to.
        const Vec2 outside = player->node->Position();
        // The walk runs alongside, so that "inside" can begin 0.3 s into it; waiting on the handle
        // later brings the two together again.
        const RoutineHandle walk = StartRoutine(C_StepUp());
        co_await Seconds(kCurtainDelay);
        shopSA->Play(0, "inside");
        co_await walk;

        player->FaceRight();
        co_await Seconds(kPause);
        co_await shopSA->Play(0, "play");

        shopSA->Play(0, "idle");
        puzzle->ActivePuzzle();
        co_await Seconds(kPause);
        co_await player->C_MoveTowards(outside);
    }
};

/// Shows one of the booth's pictures.
class PhotoBoothPuzzleCaveInsideCity final : public Puzzle {
public:
    List<Sprite> photoSpriteArray;
    Ref<Image> photoImage;

    void Describe(Fields& fields) override {
        Puzzle::Describe(fields);
        FIELDS(photoSpriteArray, photoImage);
    }

private:
    void PrepareActivePuzzle() override {
        photoImage->sprite = Random::Pick(photoSpriteArray);
        // Without this, a picture of another size would be stretched to the previous one's frame.
        photoImage->SetNativeSize();
    }
};

COMPONENT(PhotoBoothCaveInsideCity);
COMPONENT(PhotoBoothPuzzleCaveInsideCity);
