#pragma once

#include "Engine/Engine.h"

/// Two short logs in memory, the engine's and the game's, of which one is shown. Any thread may publish, read and
/// switch; listeners are added, removed and called on the main thread only.
class MyLogger {
public:
    MyLogger() = delete;

    static void PublishMyLog(const std::string& data);
    static void PublishVantorLog(const std::string& data);

    /// The shown log under its heading, oldest entry first.
    static std::string GetLog();
    /// True shows the engine's log.
    static void SetLogType(bool typeLog);

    /// The listener hears of each change to the shown log.
    static void AddLoggListener(const Entity* owner, std::function<void()> listener);
    static void RemoveLoggListener(const Entity* owner);
    /// Tells the listeners if another thread has changed the shown log since they last heard.
    static void CatchUp();
};
