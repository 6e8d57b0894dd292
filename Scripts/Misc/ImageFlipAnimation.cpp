/*
 * Steps three images through one sprite list in a single endless routine, which starts when the
 * component is enabled and ends when it is disabled. Awake gives each image its place in the list,
 * and the routine moves all three on together, so their distance stays the same.
 */
#include "Engine/Engine.h"

/// A flip-book of 60 pages, shown by its first three children, each `step` pages ahead of the one before.
class ImageFlipAnimation final : public Component {
public:
    List<Sprite> spriteArray;
    float fps = 120;
    int step = 20;

    void Describe(Fields& fields) override {
        FIELDS(spriteArray, fps, step);
        fields.Operation("Play", [this] { Play(); });
        fields.Operation("Stop", [this] { Stop(); });
    }

    void Awake() override {
        for (int i = 0; Frame & frame : frameArray) {
            // With a step of 20 the images start at indexes 0, 20 and 40.
            frame = {node->Child(i)->Get<Image>(), i * step};
            ++i;
        }
    }
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

    void Play() { StartRoutine(C_TurnPages()); }
    void Stop() { StopAllRoutines(); }

private:
    struct Frame {
        Ref<Image> image;
        int spriteIndex = 0;
    };

    static constexpr int kPages = 60;

    Routine C_TurnPages() {
        while (true) {
            for (Frame& frame : frameArray) {
                // Moves on before showing, so index 0 first shows page 1, and 59 wraps to 0. The
                // list needs at least 60 sprites.
                frame.spriteIndex = (frame.spriteIndex + 1) % kPages;
                frame.image->sprite = spriteArray[frame.spriteIndex];
            }
            co_await Seconds(1 / fps);
        }
    }

    std::array<Frame, 3> frameArray;
};

COMPONENT(ImageFlipAnimation);
