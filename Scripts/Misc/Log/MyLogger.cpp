/*
 * Keeps the latest entries of two logs behind one mutex and tells listeners when the shown one
 * changes. Publishing on the main thread notifies at once; on another thread it only leaves a
 * flag, which CatchUp picks up later.
 */
#include "Scripts/Misc/Log/MyLogger.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

namespace {

using Entries = std::deque<std::string>;

// The tenth entry pushes out the first.
constexpr size_t kMostEntries = 9;

const std::thread::id mainThread = std::this_thread::get_id();
Event<> LogListeners;
std::atomic<bool> changedUnheard;

// Guards the three below. Nothing may log while it is held: the engine calls in with its own log locked.
std::mutex mutex;
Entries _vantorDate;
Entries _gameDate;
bool _returnVantorLog = false;

const Entries& Shown() {
    return _returnVantorLog ? _vantorDate : _gameDate;
}

// The lock ends with the inner block, before listeners run: they may call GetLog, which takes the
// same non-recursive mutex and would deadlock.
void Publish(Entries& log, const std::string& data) {
    {
        const std::lock_guard lock(mutex);
        log.push_back(data + "\n");
        if (log.size() > kMostEntries) log.pop_front();
        if (&log != &Shown()) return;
    }
    changedUnheard = true;
    if (std::this_thread::get_id() == mainThread) MyLogger::CatchUp();
}

}  // namespace

void MyLogger::PublishMyLog(const std::string& data) {
    Publish(_gameDate, data);
}

void MyLogger::PublishVantorLog(const std::string& data) {
    Publish(_vantorDate, data);
}

std::string MyLogger::GetLog() {
    const std::lock_guard lock(mutex);
    std::string text = _returnVantorLog ? "***VANTOR CONSOLE LOG***\n" : "***GAME LOG***\n";
    text += "***LOG***\n";
    for (const std::string& entry : Shown()) text += entry;
    return text;
}

void MyLogger::SetLogType(bool typeLog) {
    const std::lock_guard lock(mutex);
    _returnVantorLog = typeLog;
}

void MyLogger::AddLoggListener(const Entity* owner, std::function<void()> listener) {
    LogListeners.Add(owner, std::move(listener));
}

void MyLogger::RemoveLoggListener(const Entity* owner) {
    LogListeners.Remove(owner);
}

void MyLogger::CatchUp() {
    // Clears the flag before calling, so a change that arrives meanwhile sets it again and isn't
    // lost. Several changes may share one call.
    if (changedUnheard.exchange(false)) LogListeners();
}
