/*
 * Counts, prints and hands on log messages. `Write` calls the registered handlers in order under a
 * recursive mutex, which `Listener` also takes to enter and leave the list, so calls from
 * different threads don't overlap.
 */
#include "Engine/Core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "Engine/Core/List.h"
#include "Engine/Core/Strings.h"

namespace {

// Recursive, because a listener may log.
std::recursive_mutex logMutex;
List<const Log::Listener::Handler*> handlers;
std::atomic<int> errorCount;
std::atomic<bool> printEverything;

}  // namespace

const char* LogTypeName(LogType type) {
    constexpr const char* kNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
    return kNames[static_cast<int>(type)];
}

namespace Log {

void Write(LogType type, const std::string& message, Where where) {
    if (type != LogType::Log && type != LogType::Warning) ++errorCount;
    if (type != LogType::Log || printEverything) std::fprintf(stderr, "%s: %s\n", LogTypeName(type), message.c_str());

    const std::string_view file = where.file_name();
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    const std::string stack =
        Concat(where.function_name(), " (", file.substr(file.rfind('/') + 1), ":", where.line(), ")");
    const std::lock_guard lock(logMutex);
    // By index, since a handler may add a listener and so make the list reallocate.
    for (int i = 0; i < handlers.Count(); ++i) (*handlers[i])(message, stack, type);
}

int ErrorCount() {
    return errorCount;
}

void SetVerbose(bool verbose) {
    printEverything = verbose;
}

Listener::Listener(Handler handler) : handler(std::move(handler)) {
    const std::lock_guard lock(logMutex);
    handlers.push_back(&this->handler);
}

Listener::~Listener() {
    // Waits for a message being handed out on another thread, so the handler isn't called once it
    // is gone.
    const std::lock_guard lock(logMutex);
    handlers.Remove(&handler);
}

}  // namespace Log
