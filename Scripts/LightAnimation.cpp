/*
 * Runs up to four independent loops, one for each switch that is on when Start runs. They share
 * C_Channel, which does the waiting and picks a share between the two ends of a range. Each caller
 * supplies a Change that turns this into a brightness, colour, angle or place and returns the
 * routine to wait for. The loops have no end of their own, and flipping a switch after Start
 * neither starts nor stops one.
 */
#include "Scripts/Misc/Tweens.h"

/// Makes the light beneath it flicker, change colour, swing and wander. Every pair of numbers is a range to draw from.
class LightAnimation final : public Component {
public:
    bool intensityAnim = false, intensityRandom = false;
    Vec2 intensity{0}, intensityDelay{0}, intensityPeriod{0}, intensityPause{0};

    bool colorAnim = false, colorRandom = false;
    Color color_0, color_1;
    Vec2 colorDelay{0}, colorPeriod{0}, colorPause{0};

    bool rotateAnim = false, rotateRandom = false;
    Vec2 rotate{0}, rotateDelay{0}, rotatePeriod{0}, rotatePause{0};

    bool posAnim = false;
    float posRadius = 0;
    Vec2 posDelay{0}, posPeriod{0}, posPause{0};

    void Describe(Fields& fields) override {
        FIELDS(intensityAnim, intensityRandom, intensity, intensityDelay, intensityPeriod, intensityPause);
        FIELDS(colorAnim, colorRandom, color_0, color_1, colorDelay, colorPeriod, colorPause);
        FIELDS(rotateAnim, rotateRandom, rotate, rotateDelay, rotatePeriod, rotatePause);
        FIELDS(posAnim, posRadius, posDelay, posPeriod, posPause);
    }

    void Start() override {
        light2D = node->GetInChildren<Light2D>();
        // Taken once, so that the wandering stays around this place and does not drift.
        defPos = node->Position();
        if (intensityAnim) StartRoutine(C_Intensity());
        if (colorAnim) StartRoutine(C_Color());
        if (rotateAnim) StartRoutine(C_Rotate());
        if (posAnim) StartRoutine(C_Position());
    }

private:
    /// Starts a change that takes `seconds`, to the value that lies `share` of the way between a channel's two.
    using Change = std::function<Routine(float share, float seconds)>;

    // The parameters are taken by value because a coroutine keeps its own copies of them. A
    // reference to the caller's lambda would dangle, as the caller returns while the loop goes on.
    static Routine C_Channel(bool random, Vec2 delay, Vec2 period, Vec2 pause, Change change) {
        co_await Seconds(Random::Range(delay));
        // Without random, the share goes 0, 1, 0, 1, so each change heads for the opposite end.
        for (float end = 0;; end = 1 - end) {
            const float share = random ? Random::Value() : end;
            co_await change(share, Random::Range(period));
            co_await Seconds(Random::Range(pause));
        }
    }

    Routine C_Intensity() {
        return C_Channel(
            intensityRandom, intensityDelay, intensityPeriod, intensityPause, [this](float share, float seconds) {
                // With intensity (0.5, 1.5), a share of 0.25 asks for 0.75.
                return C_FieldChange(light2D, &Light2D::intensity, Mix(intensity.x, intensity.y, share), seconds);
            });
    }

    Routine C_Color() {
        return C_Channel(colorRandom, colorDelay, colorPeriod, colorPause, [this](float share, float seconds) {
            return C_ColorChange(light2D, Mix(color_0, color_1, share), seconds, Easing::InOutSine);
        });
    }

    Routine C_Rotate() {
        return C_Channel(rotateRandom, rotateDelay, rotatePeriod, rotatePause, [this](float share, float seconds) {
            return C_Turn(node, Mix(rotate.x, rotate.y, share), seconds);
        });
    }

    Routine C_Position() {
        // The share is ignored: a new point in the disc is drawn each time, so passing true for
        // random would make no difference.
        return C_Channel(false, posDelay, posPeriod, posPause, [this](float, float seconds) {
            return C_Move(node, defPos + Random::InDisc(posRadius), seconds);
        });
    }

    Ref<Light2D> light2D;
    Vec2 defPos{0};
};

COMPONENT(LightAnimation);
