#include <chrono>
#include <iomanip>

#include "Scripts/Misc/Log/MyLogger.h"

/// Feeds both logs, to try them out: the engine's once a second, and the game's whenever it is clicked.
class GameProcess final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override { FIELDS(faceT); }
    void Start() override { StartRoutine(Timer()); }

    void OnPointerClick(const PointerEvent& event) override {
        yaw += kTurnDegrees;
        faceT->SetLocalScale(Vec2(Heading(yaw).x, 1));
        MyLogger::PublishMyLog(
            Concat("**** MY LOG MESSAGE BEGINE ****\nOBJECT NAME [", event.hit->name, "]\nROTATION ", Quaternion()));
    }

private:
    static constexpr float kTurnDegrees = 5;

    Routine Timer() {
        while (true) {
            const std::chrono::hh_mm_ss time(_timer % std::chrono::days(1));
            Log::Info(Concat("Vantor console log. Timer(", time.hours().count(), ":", time.minutes().count(), ":",
                             time.seconds().count(), ") Message number: ", _messageNumber));
            co_await Seconds(1);
            ++_timer;
            ++_messageNumber;
        }
    }

    std::string Quaternion() const {
        const Vec2 half = Heading(yaw / 2);
        return Concat(std::fixed, std::setprecision(5), "(", 0.0f, ", ", half.y, ", ", 0.0f, ", ", half.x, ")");
    }

    /// Narrows to show the turn about y. It is a child, so that the object can still be clicked when it is edge on.
    Ref<Node> faceT;
    float yaw = 0;
    std::chrono::seconds _timer{0};
    int _messageNumber = 0;
};

COMPONENT(GameProcess);
