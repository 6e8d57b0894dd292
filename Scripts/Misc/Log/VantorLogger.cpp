#include <optional>

#include "Scripts/Misc/Log/MyLogger.h"

/// Copies every message of the engine into `MyLogger`, for the whole run. A second one destroys itself.
class VantorLogger final : public Component {
public:
    void Awake() override {
        if (Scenes::FindTagged("VANTOR_LOGGER").Count() > 1) return node->Destroy();
        node->KeepAcrossScenes();
        listener.emplace(LogHandler);
    }
    void Update() override { MyLogger::CatchUp(); }
    void OnDestroy() override { listener.reset(); }

private:
    /// Runs on whichever thread logged.
    static void LogHandler(const std::string& logString, const std::string& stackTrace, LogType type) {
        MyLogger::PublishVantorLog(Concat("**** VANTOR MESSAGE BEGINE ****\nLOG STRING\n", logString, "\nSTACK TRACE\n",
                                          stackTrace, "\nLOG TYPE\n", LogTypeName(type),
                                          "\n**** VANTOR MESSAGE END ****\n"));
    }

    std::optional<Log::Listener> listener;
};

COMPONENT(VantorLogger);
