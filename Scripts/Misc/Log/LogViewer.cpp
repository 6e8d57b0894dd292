#include "Scripts/Misc/Log/MyLogger.h"

/// Keeps a label filled with the shown log.
class LogViewer final : public Component {
public:
    void Describe(Fields& fields) override {
        FIELDS(_infoText);
        fields.Operation("SetReturnLogType", [this](float state) { SetReturnLogType(state != 0); });
    }

    void OnEnable() override {
        LogUpdate();
        MyLogger::AddLoggListener(this, [this] { LogUpdate(); });
    }
    void OnDisable() override { MyLogger::RemoveLoggListener(this); }
    void OnDestroy() override { MyLogger::RemoveLoggListener(this); }

    void LogUpdate() {
        // An error here would be logged, and so come here again.
        if (_infoText) _infoText->text = MyLogger::GetLog();
    }

    void SetReturnLogType(bool state) {
        MyLogger::SetLogType(state);
        LogUpdate();
    }

private:
    Ref<Text> _infoText;
};

COMPONENT(LogViewer);
